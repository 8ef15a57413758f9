/*
 * Saves and loads an analysis plan as XAP XML text: its handlers with their parameters and box
 * positions, and the streams joining their pins. planDocument serialises the registered handlers
 * and streams, or a chosen subset of them. readHandlersAndStreams turns HANDLER and STREAM
 * elements back into registered handlers and connected streams, warning about and skipping
 * whatever cannot be used. readPlan, pasteHandlers and restorePlan build on these helpers to load
 * a whole file, to place a copied fragment under new ids with an offset, or to apply an earlier
 * text while keeping unchanged handlers and their streams. The editing wrappers mark the plan
 * modified through setModified, which notifies modifiedChanged only when the flag flips.
 */
#include "plan/AnalysisPlan.h"

#include <libxml/xmlwriter.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <memory>
#include <vector>

#include "framework/HandlerFactory.h"
#include "framework/Stream.h"
#include "io/AtomicFileWriter.h"
#include "io/PlanFolder.h"
#include "io/XPathQuery.h"
#include "io/XmlDocument.h"
#include "io/XmlNodes.h"
#include "io/XmlObjectReader.h"
#include "io/XmlWriterCalls.h"
#include "model/Exceptions.h"
#include "model/TextConversion.h"
#include "plan/ParameterWarnings.h"

namespace {

// A handler read from a HANDLER element, with its INDEX; when there is no
// handler, skipped says why.
struct ReadHandler {
  // 0 when INDEX is absent; readHandlersAndStreams then gives the handler the lowest free index.
  int index = 0;
  std::unique_ptr<ZarnHandler> handler;
  const char* skipped = nullptr;
  std::vector<std::wstring> warnings;     // about its parameters, one line each
  std::vector<std::wstring> unknownKeys;  // keys of its CONTEXT its type does not know
};

// The POSITION of a HANDLER element given to its handler.
void readPosition(const xmlNode* element, ZarnHandler& handler) {
  // Every BOX/POSITION pair is read in order, so the last one wins, and a missing X or Y keeps the
  // handler's current value.
  for (const xmlNode* box = nextElement(element->children); box; box = nextElement(box->next)) {
    if (!isElement(box, "BOX")) continue;
    for (const xmlNode* p = nextElement(box->children); p; p = nextElement(p->next)) {
      if (!isElement(p, "POSITION")) continue;
      handler.x = intAttribute(p, "X", handler.x);
      handler.y = intAttribute(p, "Y", handler.y);
    }
  }
}

// One HANDLER element; no handler when it lacks TYPE or DESCRIPTION or has a
// negative INDEX.
ReadHandler readHandler(const xmlNode* element, const HandlerFactory& factory,
                        ExecutionManagerInterface* owner) {
  ReadHandler read;
  // A TYPE of 0 counts as missing, since 0 is what this call returns when the attribute is absent.
  read.index = intAttribute(element, "INDEX", 0);
  const int type = intAttribute(element, "TYPE", 0);
  std::string description;
  if (type == 0)
    read.skipped = "it has no TYPE";
  else if (!attributeText(element, "DESCRIPTION", description))
    read.skipped = "it has no DESCRIPTION";
  else if (read.index < 0)
    read.skipped = "its INDEX is negative";
  if (read.skipped) return read;

  std::unique_ptr<HandlerContext> context;
  std::vector<std::wstring> unreadKeys;
  // When there are several CONTEXT elements, only the last one is kept, together with only its
  // unread keys.
  for (const xmlNode* c = nextElement(element->children); c; c = nextElement(c->next)) {
    if (!isElement(c, "CONTEXT")) continue;
    context = std::make_unique<HandlerContext>();
    unreadKeys.clear();
    readContext(c, context->parameters(), &unreadKeys);
  }
  // Unknown keys can be checked only when the factory describes this type and a CONTEXT was read.
  if (const HandlerDescription* described = factory.description(type); described && context)
    for (const auto& entry : *context)
      if (!described->knowsKey(entry.first)) read.unknownKeys.push_back(entry.first);
  for (const std::wstring& key : unreadKeys)
    read.warnings.push_back(parameterWarning(read.index, key, L"VALUE does not parse as its type."));
  read.handler = factory.createHandler(owner, std::move(context), type, 300, 300);
  // libxml hands attribute text over as UTF-8, hence fromUtf8; the 300, 300 given above stays only
  // when the element has no POSITION.
  read.handler->description = fromUtf8(description);
  read.handler->pinParameters = intAttribute(element, "PIN_PARAMETERS", 0) != 0;
  for (std::wstring& line : sliderRangeWarnings(*read.handler, read.index)) read.warnings.push_back(line);
  readPosition(element, *read.handler);
  return read;
}

// A STREAM element's pins; valid only when every attribute is present and
// not negative.
struct StreamRecord {
  int sourceIndex, sourcePin, sinkIndex, sinkPin;
  // Missing attributes read as -1 (see readStream), so this one check covers both missing and
  // negative values.
  bool valid() const { return sourceIndex >= 0 && sourcePin >= 0 && sinkIndex >= 0 && sinkPin >= 0; }
  // std::tie compares the four fields in order, giving the ordering that lets records serve as map
  // keys in restorePlan.
  auto key() const { return std::tie(sourceIndex, sourcePin, sinkIndex, sinkPin); }
  bool operator==(const StreamRecord& other) const { return key() == other.key(); }
  bool operator<(const StreamRecord& other) const { return key() < other.key(); }
};

StreamRecord readStream(const xmlNode* element) {
  return {intAttribute(element, "SOURCE_INDEX", -1), intAttribute(element, "SOURCE_PIN", -1),
          intAttribute(element, "SINK_INDEX", -1), intAttribute(element, "SINK_PIN", -1)};
}

// The valid STREAM records of a plan text, in document order.
std::vector<StreamRecord> streamRecords(const XmlDocument& document) {
  std::vector<StreamRecord> records;
  for (const xmlNode* element : selectNodes(document, "/XAP/STREAMS/STREAM"))
    if (StreamRecord record = readStream(element); record.valid()) records.push_back(record);
  return records;
}

// Each HANDLER element of a plan text without its BOX (the position), as
// text, by its INDEX.
std::map<int, std::string> handlerElements(const XmlDocument& document) {
  std::map<int, std::string> elements;
  for (const xmlNode* element : selectNodes(document, "/XAP/HANDLERS/HANDLER")) {
    // A deep copy is edited so the parsed document stays intact. Dropping BOX means a box that was
    // only moved still compares equal, so restorePlan keeps it.
    xmlNode* copy = xmlCopyNode(const_cast<xmlNode*>(element), 1);
    for (xmlNode* child = copy->children; child;) {
      // next is saved first because unlinking the child clears its sibling link.
      xmlNode* next = child->next;
      if (isElement(child, "BOX")) {
        xmlUnlinkNode(child);
        xmlFreeNode(child);
      }
      child = next;
    }
    xmlBuffer* buffer = xmlBufferCreate();
    xmlNodeDump(buffer, element->doc, copy, 0, 0);
    // Keyed by INDEX, or 0 when it is absent; a later element with the same INDEX replaces an
    // earlier one.
    elements[intAttribute(element, "INDEX", 0)] = reinterpret_cast<const char*>(xmlBufferContent(buffer));
    xmlBufferFree(buffer);
    xmlFreeNode(copy);
  }
  return elements;
}


std::string documentText(xmlDoc* doc) { return xmlDocumentBytes(doc, "ISO-8859-1"); }

}  // namespace

// With chosen null, every handler and stream is written. Otherwise only the chosen handlers are
// written, and only the streams whose two ends are both chosen, so a fragment never names a
// handler it lacks.
OwnedXmlDoc AnalysisPlan::planDocument(const std::set<const ZarnHandler*>* chosen) const {
  XmlDocumentWriter writer;
  xmlTextWriterPtr w = writer.get();

  checkXml(xmlTextWriterStartDocument(w, nullptr, "ISO-8859-1", nullptr));
  startXmlElement(w, "XAP");
  writeXmlAttribute(w, "version", std::string("1.0"));
  startXmlElement(w, "INFO");
  // libxml's writer takes UTF-8 input and converts it to the declared encoding.
  writeXmlAttribute(w, "NAME", toUtf8(name));
  writeXmlAttribute(w, "DESCRIPTION", toUtf8(description));
  writeXmlAttribute(w, "OFFSET_X", offsetX);
  writeXmlAttribute(w, "OFFSET_Y", offsetY);
  endXmlElement(w);

  startXmlElement(w, "HANDLERS");
  for (const auto& [id, handler] : handlers()) {
    if (chosen && !chosen->count(handler)) continue;
    startXmlElement(w, "HANDLER");
    handler->writeXml(w, id);
    endXmlElement(w);
  }
  endXmlElement(w);

  startXmlElement(w, "STREAMS");
  for (const auto& entry : streams()) {
    const Stream& stream = *entry.second;
    if (chosen &&
        (!chosen->count(&stream.sourceList->handler()) || !chosen->count(&stream.sinkList->handler())))
      continue;
    startXmlElement(w, "STREAM");
    writeXmlAttribute(w, "SOURCE_INDEX", handlerId(&stream.sourceList->handler()));
    writeXmlAttribute(w, "SOURCE_PIN", stream.sourceIndex);
    writeXmlAttribute(w, "SINK_INDEX", handlerId(&stream.sinkList->handler()));
    writeXmlAttribute(w, "SINK_PIN", stream.sinkIndex);
    endXmlElement(w);
  }
  endXmlElement(w);

  return writer.finish();
}

void AnalysisPlan::writePlan(const std::wstring& file) {
  std::string error;
  // The path and the modified flag change only after the write succeeds; on failure the error text
  // is thrown and the plan stays modified.
  if (!AtomicFileWriter::writeFile(toNarrow(file), planText(), error)) throw ZarnException(error);
  path = file;
  setModified(false);
}

std::string AnalysisPlan::planText() const { return documentText(planDocument().get()); }

void AnalysisPlan::readPlan(const std::wstring& file) {
  // With the numeric category set to "C", number text parses with a '.' decimal point whatever the
  // user's locale.
  useClassicNumericLocale();
  XmlDocument document = XmlDocument::parseFile(toNarrow(file));
  if (!document.parsed()) throw ZarnException(L"Error: unable to parse file...");
  if (!isElement(document.root(), "XAP")) throw ZarnException(L"not an analysis plan: " + file);

  // Handlers are read before INFO, and the plan's fields are assigned only at the end; a missing
  // INFO leaves the name Unnamed and the offsets 0.
  readHandlersAndStreams(document, false);
  std::wstring readName = L"Unnamed", readDescription;
  int readOffsetX = 0, readOffsetY = 0;
  for (const xmlNode* info : selectNodes(document, "/XAP/INFO")) {
    std::string text;
    if (attributeText(info, "NAME", text)) readName = fromUtf8(text);
    if (attributeText(info, "DESCRIPTION", text)) readDescription = fromUtf8(text);
    readOffsetX = intAttribute(info, "OFFSET_X", readOffsetX);
    readOffsetY = intAttribute(info, "OFFSET_Y", readOffsetY);
  }

  path = file;
  offsetX = readOffsetX;
  offsetY = readOffsetY;
  name = readName;
  description = readDescription;
  setModified(false);
}

std::vector<ZarnHandler*> AnalysisPlan::readHandlersAndStreams(const XmlDocument& document,
                                                               bool keepIndexes) {
  // By INDEX; a handler without INDEX takes the lowest id not yet taken, and
  // of two handlers with the same INDEX the first one is kept.
  std::map<int, std::unique_ptr<ZarnHandler>> byIndex;
  // Example: INDEX values 0, 0, 2 give 1 and 2, and the third handler then clashes with 2, so only
  // the first two are kept.
  int nextFree = 1;
  for (const xmlNode* element : selectNodes(document, "/XAP/HANDLERS/HANDLER")) {
    ReadHandler read = readHandler(element, factory_, this);
    if (!read.handler) {
      warn(toWide(formatText("Warning: HANDLER with INDEX %d skipped: %s.\n", read.index, read.skipped)));
      continue;
    }
    for (const std::wstring& line : read.warnings) warn(line);
    if (read.index == 0) {
      while (byIndex.count(nextFree)) ++nextFree;
      read.index = nextFree;
    }
    for (const std::wstring& key : read.unknownKeys)
      warn(L"Warning: handler " + std::to_wstring(read.index) + L" (" + read.handler->description +
          L") ignores unknown parameter " + key + L"\n");
    byIndex.emplace(read.index, std::move(read.handler));
  }

  std::vector<StreamRecord> records;
  for (const xmlNode* element : selectNodes(document, "/XAP/STREAMS/STREAM")) {
    StreamRecord record = readStream(element);
    auto source = byIndex.find(record.sourceIndex);
    auto sink = byIndex.find(record.sinkIndex);
    // The tests run in this order so that each find result is checked before it is dereferenced
    // and negative pins never reach the size comparisons.
    const char* skipped = !record.valid()           ? "an attribute is missing or negative"
                          : source == byIndex.end() ? "no source handler"
                          : sink == byIndex.end()   ? "no sink handler"
                          : record.sourcePin >= source->second->outputs.size() ? "no such source pin"
                          : record.sinkPin >= sink->second->inputs.size()      ? "no such sink pin"
                                                                               : nullptr;
    if (skipped) {
      warn(toWide(formatText("Warning: STREAM from handler %d pin %d to handler %d pin %d skipped: %s.\n",
                             record.sourceIndex, record.sourcePin, record.sinkIndex, record.sinkPin,
                             skipped)));
      continue;
    }
    records.push_back(record);
  }

  // Raw pointers are taken before release hands ownership to the registry, and streams are then
  // joined by the file's indexes rather than by the ids that registration gives.
  std::map<int, ZarnHandler*> registered;
  for (auto& [index, handler] : byIndex) {
    registered[index] = handler.get();
    // With keepIndexes, handlers are registered under the file's INDEX; otherwise the registry
    // chooses the ids.
    if (keepIndexes)
      registerHandler(handler.release(), index);
    else
      registerHandler(handler.release());
  }
  for (const StreamRecord& r : records)
    connect(std::make_unique<Stream>(this), registered[r.sourceIndex], registered[r.sinkIndex], r.sourcePin,
            r.sinkPin);

  std::vector<ZarnHandler*> read;
  for (const auto& entry : registered) read.push_back(entry.second);
  return read;
}

XmlDocument AnalysisPlan::parsePlanText(const std::string& text) {
  useClassicNumericLocale();
  XmlDocument document = XmlDocument::parseMemory(text.data(), text.size());
  if (!document.parsed()) throw ZarnException(L"Error: unable to parse file...");
  if (!isElement(document.root(), "XAP")) throw ZarnException(L"not an analysis plan");
  return document;
}

std::string AnalysisPlan::handlersText(const std::set<const ZarnHandler*>& chosen) const {
  return documentText(planDocument(&chosen).get());
}

std::vector<ZarnHandler*> AnalysisPlan::pasteHandlers(const std::string& text, int dx, int dy) {
  // Pasted handlers get fresh ids, so they never replace existing ones, and the offset moves them
  // all together.
  std::vector<ZarnHandler*> pasted = readHandlersAndStreams(parsePlanText(text), false);
  for (ZarnHandler* handler : pasted) {
    handler->x += dx;
    handler->y += dy;
  }
  if (!pasted.empty()) setModified(true);
  return pasted;
}

void AnalysisPlan::restorePlan(const std::string& text) {
  // The current plan is written out and parsed again so that both sides are serialised the same
  // way before their elements are compared as text.
  const XmlDocument target = parsePlanText(text);
  const XmlDocument present = parsePlanText(planText());
  const std::map<int, std::string> wanted = handlerElements(target);
  const std::map<int, std::string> had = handlerElements(present);

  // A handler whose element is the same in both texts stays, with its results;
  // the others go, and with them their streams.
  std::vector<ZarnHandler*> leaving;
  for (const auto& [id, handler] : handlers()) {
    auto element = wanted.find(id);
    // Example: a handler whose parameters differ in the text leaves and is read anew below, while
    // one that was only moved stays, because BOX is not compared.
    if (element == wanted.end() || element->second != had.at(id)) leaving.push_back(handler);
  }
  for (ZarnHandler* handler : leaving) removeHandler(handler);
  const std::vector<StreamRecord> records = streamRecords(target);
  std::map<StreamRecord, Stream*> staying;
  std::vector<Stream*> unwanted;
  for (const auto& entry : streams()) {
    const Stream& stream = *entry.second;
    const StreamRecord record{handlerId(&stream.sourceList->handler()), stream.sourceIndex,
                              handlerId(&stream.sinkList->handler()), stream.sinkIndex};
    // A stream stays only when the text has the same ends and pins; its record then maps to the
    // existing Stream object.
    if (std::find(records.begin(), records.end(), record) != records.end())
      staying[record] = entry.second;
    else
      unwanted.push_back(entry.second);
  }
  for (Stream* stream : unwanted) disconnect(stream);

  // Everything registered again in the order of the text, so that ids and
  // the order of the plan file are those of the text.
  std::map<int, ZarnHandler*> kept = handlers();
  clear();
  std::map<int, ZarnHandler*> byIndex;
  for (const xmlNode* element : selectNodes(target, "/XAP/HANDLERS/HANDLER")) {
    const int index = intAttribute(element, "INDEX", 0);
    // A kept handler takes its position from the text; any other element is read as a new handler,
    // and an element that cannot be read is dropped without a warning.
    if (kept.count(index)) {
      byIndex[index] = kept[index];
      readPosition(element, *kept[index]);
    } else if (ReadHandler read = readHandler(element, factory_, this); read.handler) {
      byIndex[index] = read.handler.release();
    }
  }
  for (const auto& [index, handler] : byIndex) registerHandler(handler, index);
  for (const StreamRecord& r : records) {
    // Staying streams are registered again as they are; new ones are connected only when both ends
    // and both pins exist.
    if (auto stream = staying.find(r); stream != staying.end()) {
      registerStream(stream->second);
      continue;
    }
    auto source = byIndex.find(r.sourceIndex);
    auto sink = byIndex.find(r.sinkIndex);
    if (source == byIndex.end() || sink == byIndex.end() || r.sourcePin >= source->second->outputs.size() ||
        r.sinkPin >= sink->second->inputs.size())
      continue;
    connect(std::make_unique<Stream>(this), source->second, sink->second, r.sourcePin, r.sinkPin);
  }
  // Always marked modified, even when the text equals the current plan.
  setModified(true);
}

std::wstring AnalysisPlan::planFolder() const { return PlanFolder::of(path); }

std::wstring AnalysisPlan::tabTitle() const {
  if (path.empty()) return L"Unnamed";
  // Both separators are accepted, so either a Windows or a POSIX path gives its last component.
  size_t slash = path.find_last_of(L"/\\");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

void AnalysisPlan::removeHandler(ZarnHandler* handler) {
  ZarnExecutionManager::removeHandler(handler);
  setModified(true);
}

Stream* AnalysisPlan::connect(std::unique_ptr<Stream> stream, ZarnHandler* source, ZarnHandler* sink,
                              int sourceIndex, int sinkIndex) {
  Stream* joined = ZarnExecutionManager::connect(std::move(stream), source, sink, sourceIndex, sinkIndex);
  setModified(true);
  return joined;
}

bool AnalysisPlan::disconnect(Stream* stream) {
  const bool disconnected = ZarnExecutionManager::disconnect(stream);
  // Only a stream that was actually removed marks the plan modified.
  if (disconnected) setModified(true);
  return disconnected;
}

void AnalysisPlan::setModified(bool modified) {
  // modifiedChanged fires only when the flag flips, so repeated calls with the same value notify
  // nobody.
  if (modified == modified_) return;
  modified_ = modified;
  modifiedChanged();
}
