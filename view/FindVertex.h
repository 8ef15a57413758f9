#pragma once
#include <optional>
#include <string>

class Network;

// The vertex a user names: a number from 1 to the vertex count, else the
// first vertex whose label is the text. Nothing when neither matches.
std::optional<int> findVertex(const Network& network, const std::string& text);
