/*
 * An IgraphSession installs an error handler that keeps igraph's reason text, ignores warnings and
 * selects the C attribute table. When destroyed it puts back the previous table and handlers in
 * reverse order. check turns a failing code into a file error carrying the kept reason, or
 * igraph's text for the code.
 */
#include "io/IgraphCalls.h"

#include "io/FileError.h"

namespace {
// thread_local, so each thread keeps its own reason.
thread_local std::string lastReason;

void keepReason(const char* reason, const char*, int, igraph_error_t) {
  lastReason = reason ? reason : "";
  IGRAPH_FINALLY_FREE();
}
}  // namespace

IgraphSession::IgraphSession()
    : oldErrors_(igraph_set_error_handler(&keepReason)),
      oldWarnings_(igraph_set_warning_handler(&igraph_warning_handler_ignore)),
      oldAttributes_(igraph_set_attribute_table(&igraph_cattribute_table)) {
  // Cleared so that an earlier session's reason is not reported for this one.
  lastReason.clear();
}

IgraphSession::~IgraphSession() {
  igraph_set_attribute_table(oldAttributes_);
  igraph_set_warning_handler(oldWarnings_);
  igraph_set_error_handler(oldErrors_);
}

void IgraphSession::check(igraph_error_t code, const std::string& file) const {
  if (code == IGRAPH_SUCCESS) return;
  throwFileError(file, 0, lastReason.empty() ? igraph_strerror(code) : lastReason);
}
