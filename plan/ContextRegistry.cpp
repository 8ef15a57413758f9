/*
 * Keeps one registered panel per kind and sends each toolbar command id to the registered panel,
 * among the kinds that accept it, with the highest activation stamp. A client joins a registry
 * through setContext, which lists it in clients_, so whichever of the two is destroyed first can
 * unhook itself from the other. Stamps come from a counter that grows on every activation.
 */
#include "plan/ContextRegistry.h"

#include <algorithm>

ContextClient::~ContextClient() {
  if (registry_) registry_->forget(*this);
}

void ContextClient::activate() {
  if (registry_) registry_->activate(*this);
}

void ContextClient::deactivate(bool release) {
  // A panel that another panel of its kind has already replaced does nothing here, so the newer
  // registration stays.
  if (release && registry_ && registry_->registered(kind_) == this) registry_->deactivate(*this);
}

void ContextClient::setContext(ContextRegistry* registry, int kind) {
  // Leaving the previous registry first means a client is listed in at most one registry's
  // clients_.
  if (registry_) registry_->forget(*this);
  registry_ = registry;
  kind_ = kind;
  if (registry_) registry_->clients_.push_back(this);
}

ContextRegistry::~ContextRegistry() {
  // Clients that outlive the registry stop calling into it from their destructors and activate().
  for (ContextClient* client : clients_) client->registry_ = nullptr;
}

std::vector<int> ContextRegistry::kindsOf(int commandId) {
  auto within = [commandId](int first, int last) { return commandId >= first && commandId <= last; };
  if (within(1022, 1025)) return {kNetworkViewContext, kPlannerContext};
  if (within(1003, 1021) || within(1026, 1030) || commandId == 1051)
    return {kNetworkViewContext};
  if (within(1033, 1042)) return {kPlannerContext};
  return {};
}

ContextClient* ContextRegistry::registered(int kind) const {
  auto it = registered_.find(kind);
  return it == registered_.end() ? nullptr : it->second;
}

ContextClient* ContextRegistry::targetFor(int commandId) const {
  ContextClient* target = nullptr;
  for (int kind : kindsOf(commandId)) {
    ContextClient* client = registered(kind);
    // The comparison is strict: with the view stamped 3 and the planner 5, command 1023 goes to
    // the planner. A tie keeps the kind checked first.
    if (client && (!target || client->stamp_ > target->stamp_)) target = client;
  }
  return target;
}

bool ContextRegistry::route(int commandId) {
  ContextClient* target = targetFor(commandId);
  if (target) target->command(*this, commandId);
  return target != nullptr;
}

void ContextRegistry::activate(ContextClient& client) {
  ContextClient* previous = registered(client.kind_);
  registered_[client.kind_] = &client;
  // The new client is registered before the previous one hears of it. Activating the client that
  // is already registered sends no deactivated call but still gives it a new stamp.
  if (previous && previous != &client) previous->deactivated(*this);
  client.stamp_ = counter_++;
  client.activated(*this);
}

void ContextRegistry::deactivate(ContextClient& client) {
  registered_.erase(client.kind_);
  client.deactivated(*this);
}

void ContextRegistry::forget(ContextClient& client) {
  // Unlike deactivate, this calls no deactivated hook, because it runs from the client's
  // destructor.
  if (registered(client.kind_) == &client) registered_.erase(client.kind_);
  clients_.erase(std::remove(clients_.begin(), clients_.end(), &client), clients_.end());
}
