/*
 * Builds a plan with one handler of each type that has a class, joins them with streams, writes it
 * to a file and reads it back, requiring the same description and byte-identical output when the
 * read plan is written again.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/Stream.h"
#include "handlers/HandlerRegistry.h"
#include "io/XmlObjectWriter.h"
#include "model/TextConversion.h"
#include "plan/AnalysisPlan.h"
#include "tests/TempDir.h"
#include "tests/handlers/DefinedContext.h"
#include "tests/io/TestSupport.h"

namespace {

// Every handler with its context (as XML), position and flags, then every
// stream, in id order.
std::string describe(const AnalysisPlan& plan) {
  // Each handler line has id, type, UTF-8 description, position, a pinned flag and the context
  // parameters as XML; each stream line reads source id.output > sink id.input.
  std::string text;
  for (const auto& [id, h] : plan.handlers()) {
    text += std::to_string(id) + " type " + std::to_string(h->handlerType()) + " '" + toUtf8(h->description) +
            "' at " + std::to_string(h->x) + "," + std::to_string(h->y) + (h->pinParameters ? " pinned" : "");
    if (h->context())
      text += " " + xmlText([&](xmlTextWriterPtr w) { writeContext(h->context()->parameters(), w); });
    text += "\n";
  }
  for (const auto& [id, s] : plan.streams())
    text += "stream " + std::to_string(plan.handlerId(&s->sourceList->handler())) + "." +
            std::to_string(s->sourceIndex) + " > " + std::to_string(plan.handlerId(&s->sinkList->handler())) +
            "." + std::to_string(s->sinkIndex) + "\n";
  return text;
}

}  // namespace

// A plan holding a handler of every type that has a class, each joined to the
// first later handler that can take one of its outputs.
TEST(PlanRoundTrip, EveryHandlerType) {
  AnalysisPlan plan(handlerRegistry());
  // Types 1 to 45 are tried; each is placed at x = 10*type, y = 500 - type, e.g. type 3 at 30,497,
  // with odd types pinned.
  for (int type = 1; type <= 45; ++type) {
    if (!handlerRegistry().hasClass(type)) continue;
    auto handler = handlerRegistry().createHandler(&plan, definedContext(type), type, type * 10, 500 - type);
    handler->description = L"Handler " + std::to_wstring(type) + L" \u00e4";
    handler->pinParameters = type % 2 == 1;
    plan.registerHandler(handler.release());
  }
  for (const auto& [id, source] : plan.handlers()) {
    for (int out = 0; out < source->outputs.size(); ++out) {
      // upper_bound(id) starts the search at the next higher id, so streams run only from lower to
      // higher ids.
      for (auto it = plan.handlers().upper_bound(id); it != plan.handlers().end(); ++it) {
        ZarnHandler* sink = it->second;
        int in = 0;
        // Finds the first input with no stream yet that this output can connect to; the break
        // after connecting gives each output at most one stream.
        while (in < sink->inputs.size() &&
               (!sink->inputs[in].streams.empty() || !source->canConnect(out, *sink, in)))
          ++in;
        if (in == sink->inputs.size()) continue;
        plan.connect(std::make_unique<Stream>(&plan), source, sink, out, in);
        break;
      }
    }
  }
  ASSERT_GE(plan.handlers().size(), 9u);
  ASSERT_FALSE(plan.streams().empty());

  TempDir dir;
  plan.writePlan(toWide(dir.path("all.xap")));
  AnalysisPlan read(handlerRegistry());
  read.readPlan(toWide(dir.path("all.xap")));
  EXPECT_EQ(describe(read), describe(plan));
  read.writePlan(toWide(dir.path("again.xap")));
  // The second write must match the first byte for byte, so reading keeps everything the writer
  // emits.
  EXPECT_EQ(readWholeFile(dir.path("again.xap")), readWholeFile(dir.path("all.xap")));
}
