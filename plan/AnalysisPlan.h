#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "io/XmlWriterCalls.h"
#include "plan/ZarnExecutionManager.h"

class HandlerFactory;
class XmlDocument;

// An analysis plan: the execution manager of its handlers and streams, with
// the plan-level fields that its plan file (.xap) holds. The planner panel
// derives from it.
class AnalysisPlan : public ZarnExecutionManager {
 public:
  // The factory creates the handlers of plan files read.
  explicit AnalysisPlan(const HandlerFactory& factory) : factory_(factory) {}

  // Writes the plan file (ISO-8859-1): XAP version "1.0" with INFO, HANDLERS
  // (ascending id) and STREAMS (ascending id); then path := file. The file
  // is replaced only when the whole plan was written. Throws ZarnException
  // when the writer fails or, with the system's reason, when the file cannot
  // be written.
  void writePlan(const std::wstring& file);

  // Reads a plan file into this plan, which should be new. Handlers get the
  // ids 1..n in the order of their INDEX values; a HANDLER without TYPE or
  // DESCRIPTION or with a negative INDEX is skipped, as is a STREAM with a
  // missing or negative attribute, or naming a handler or pin that is not
  // there; each skipped element and each parameter VALUE that does not parse
  // as its type gives a warn line. Throws ZarnException ("Error: unable to
  // parse file...", "not an analysis plan: " and the file when the root is
  // not XAP, "Unknown ID!", the object reader's texts, ...) and then leaves
  // the plan unchanged. Warns "Warning: handler INDEX (DESCRIPTION) ignores
  // unknown parameter KEY" for each context key the handler's type does not know.
  void readPlan(const std::wstring& file);

  // The plan file's text, as writePlan would write it (path and modified
  // mark untouched).
  std::string planText() const;
  // Makes the handlers and streams those of a text planText gave, each
  // handler under its INDEX as id; name, description, offset and path stay.
  // A handler whose element in the text differs from its own only in its
  // position stays, with its results; the others are created again. Marks
  // the plan modified.
  void restorePlan(const std::string& text);
  // The plan text of the given handlers and the streams among them.
  std::string handlersText(const std::set<const ZarnHandler*>& chosen) const;
  // Adds the handlers of a plan text under new ids, with the streams among
  // them, each moved by (dx, dy); returns them. Throws ZarnException as
  // readPlan does, leaving the plan unchanged.
  std::vector<ZarnHandler*> pasteHandlers(const std::string& text, int dx, int dy);

  // One line about a part of a plan file that readPlan skipped or read in
  // part; the plan's log by default.
  virtual void warn(const std::wstring& line) { log(line); }

  // The factory that creates the plan's handlers.
  const HandlerFactory& factory() const { return factory_; }

  // The folder of the plan file (empty for a plan not saved yet).
  std::wstring planFolder() const override;

  // The plan's tab title: the file name of its path, or "Unnamed".
  std::wstring tabTitle() const;

  // Edits that change the plan file mark the plan modified; reading and
  // writing the plan file clear the mark.
  void removeHandler(ZarnHandler* handler) override;
  Stream* connect(std::unique_ptr<Stream> stream, ZarnHandler* source, ZarnHandler* sink,
                  int sourceIndex, int sinkIndex) override;
  bool disconnect(Stream* stream) override;
  bool modified() const { return modified_; }
  void setModified(bool modified);
  // The modified mark changed.
  virtual void modifiedChanged() {}

  std::wstring name = L"Unnamed";
  std::wstring description;
  int offsetX = 0;  // the planner's scroll offset
  int offsetY = 0;
  std::wstring path;  // the file last read or written; empty for a new plan

 private:
  // Of every handler, or of the chosen ones and the streams among them.
  OwnedXmlDoc planDocument(const std::set<const ZarnHandler*>* chosen = nullptr) const;
  static XmlDocument parsePlanText(const std::string& text);
  // The HANDLERS and STREAMS of a plan file joined into this plan, returned
  // in INDEX order; handlers get their INDEX as id, or the next ids.
  std::vector<ZarnHandler*> readHandlersAndStreams(const XmlDocument& document, bool keepIndexes);

  const HandlerFactory& factory_;
  bool modified_ = false;
};
