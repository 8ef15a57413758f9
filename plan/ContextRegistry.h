#pragma once
#include <map>
#include <vector>

class ContextRegistry;

// The kinds of panels that take the main window's toolbar commands.
enum ContextKind { kNetworkViewContext = 0, kPlannerContext = 1 };

// A panel that takes the main window's commands of its kind while it is the
// most recently activated one. The window's panels derive from it.
class ContextClient {
 public:
  ContextClient() = default;
  ContextClient(const ContextClient&) = delete;
  ContextClient& operator=(const ContextClient&) = delete;
  // Leaves the registry: a destroyed panel is never a command's target.
  virtual ~ContextClient();

  virtual void activated(ContextRegistry& /*registry*/) {}
  virtual void deactivated(ContextRegistry& /*registry*/) {}
  // A command routed to this panel.
  virtual void command(ContextRegistry& /*registry*/, int /*commandId*/) {}

  // Becomes the registry's panel of its kind (the previous one is told it was
  // deactivated) with the registry's next activation stamp.
  void activate();
  // With release set and this panel registered for its kind: unregisters it.
  void deactivate(bool release);
  void setContext(ContextRegistry* registry, int kind);

  int kind() const { return kind_; }
  int stamp() const { return stamp_; }
  ContextRegistry* registry() const { return registry_; }

 private:
  friend class ContextRegistry;
  ContextRegistry* registry_ = nullptr;
  int kind_ = 0;
  int stamp_ = 0;
};

// The registry of active context panels: one registered panel per kind, and
// the routing of command ids to them.
class ContextRegistry {
 public:
  ContextRegistry() = default;
  ContextRegistry(const ContextRegistry&) = delete;
  ContextRegistry& operator=(const ContextRegistry&) = delete;
  // Panels outliving the registry forget it.
  ~ContextRegistry();

  // The kinds that accept a command: 1003-1021, 1026-1030 and 1051
  // the network view; 1022-1025 both kinds; 1033-1042 the planner; none else.
  static std::vector<int> kindsOf(int commandId);

  // The registered panel with the highest stamp among the command's kinds, or null.
  ContextClient* targetFor(int commandId) const;
  ContextClient* registered(int kind) const;
  // Routes the command to its target; false when there is none.
  bool route(int commandId);

 private:
  friend class ContextClient;
  void activate(ContextClient& client);
  void deactivate(ContextClient& client);
  void forget(ContextClient& client);

  std::map<int, ContextClient*> registered_;
  std::vector<ContextClient*> clients_;  // every client whose context is this registry
  int counter_ = 1;
};
