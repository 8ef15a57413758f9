/*
 * Reads and writes project files through libxml2. read parses the file, collects FILE and
 * IS_OPENED from every /ZRX/ANALYSIS_PLAN element, and remembers the file's folder. write builds a
 * new tree from plans and hands its serialized bytes to AtomicFileWriter. planPath joins a plan's
 * file onto folder, so relative plan paths depend on folder being set, as read does.
 */
#include "io/ProjectFile.h"

#include <libxml/tree.h>

#include <algorithm>

#include "io/AtomicFileWriter.h"
#include "io/XPathQuery.h"
#include "io/XmlDocument.h"
#include "io/XmlNodes.h"
#include "io/XmlWriterCalls.h"
#include "model/Exceptions.h"
#include "model/TextConversion.h"

namespace {

// libxml2 takes unsigned xmlChar strings; the same bytes are reinterpreted.
const xmlChar* xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

// Only "/" separates here; a file at the root gives "/".
std::wstring folderOf(const std::wstring& path) {
  size_t slash = path.rfind(L'/');
  if (slash == std::wstring::npos) return L"";
  return slash == 0 ? L"/" : path.substr(0, slash);
}

}  // namespace

ProjectFile ProjectFile::read(const std::wstring& path) {
  XmlDocument document = XmlDocument::parseFile(toNarrow(path));
  if (!document.parsed()) throw ZarnException(L"Error: unable to parse file...");
  ProjectFile project;
  project.folder = folderOf(path);
  for (const xmlNode* element : selectNodes(document, "/ZRX/ANALYSIS_PLAN")) {
    ProjectPlan plan;
    std::string text;
    // Without a FILE attribute, plan.file stays empty.
    if (attributeText(element, "FILE", text)) plan.file = fromUtf8(text);
    // A missing IS_OPENED reads as 0, so the plan is listed as closed.
    plan.opened = intAttribute(element, "IS_OPENED", 0) != 0;
    project.plans.push_back(plan);
  }
  return project;
}

void ProjectFile::write(const std::wstring& path) const {
  OwnedXmlDoc doc(xmlNewDoc(xml("1.0")));
  xmlNodePtr root = xmlNewDocNode(doc.get(), nullptr, xml("ZRX"), nullptr);
  xmlDocSetRootElement(doc.get(), root);
  for (const ProjectPlan& plan : plans) {
    xmlNodePtr element = xmlNewChild(root, nullptr, xml("ANALYSIS_PLAN"), nullptr);
    // Attribute text goes to libxml2 as UTF-8, which it uses internally; the bytes are then
    // produced in ISO-8859-1.
    xmlNewProp(element, xml("FILE"), xml(toUtf8(plan.file).c_str()));
    xmlNewProp(element, xml("IS_OPENED"), xml(plan.opened ? "1" : "0"));
  }
  std::string error;
  if (!AtomicFileWriter::writeFile(toNarrow(path), xmlDocumentBytes(doc.get(), "ISO-8859-1", true), error))
    throw ZarnException(L"Error: unable to write file \"" + path + L"\": " + toWide(error));
}

std::wstring ProjectFile::planPath(const ProjectPlan& plan) const {
  std::wstring file = plan.file;
  // Backslashes become "/" before the absolute test, so "sub\plan.zpl" joins as "sub/plan.zpl".
  std::replace(file.begin(), file.end(), L'\\', L'/');
  if (folder.empty() || (!file.empty() && file[0] == L'/')) return file;
  if (folder.back() == L'/') return folder + file;
  return folder + L"/" + file;
}
