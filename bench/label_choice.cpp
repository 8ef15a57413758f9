// Times the choice of the labelled nodes of a view (chooseLabelledNodes: the
// 100 largest on screen) on a network of random nodes, against a peer pass
// that only transforms every node by the same matrix and counts those on
// screen: the least any choice on the CPU must do. Least of 5 runs each.
//
// usage: bench_label_choice [nodes]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>
#include <random>

#include "model/Network.h"
#include "view/LabelChoice.h"

namespace {
template <typename Run>
double leastSeconds(Run run) {
  double least = 1e9;
  for (int i = 0; i < 5; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    least = std::min(least, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return least;
}
}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 1000000;
  Network network(n);
  for (auto* axis : {&network.x, &network.y, &network.z, &network.vertexSize})
    *axis = std::make_unique<VectorFloat>(n);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-50.0f, 50.0f), size(0.5f, 3.0f);
  for (int v = 1; v <= n; ++v) {
    (*network.x)[v] = place(random);
    (*network.y)[v] = place(random);
    (*network.z)[v] = place(random);
    (*network.vertexSize)[v] = size(random);
  }
  const glm::mat4 mvp = glm::perspective(0.61086524f, 4.0f / 3.0f, 1.0f, 1000.0f) *
                        glm::lookAt(glm::vec3(0, 0, 120), glm::vec3(0), glm::vec3(0, 1, 0));
  size_t chosen = 0, onScreen = 0;
  const double choice = leastSeconds([&] { chosen = chooseLabelledNodes(network, mvp, 100).size(); });
  const double peer = leastSeconds([&] {
    onScreen = 0;
    for (int v = 1; v <= n; ++v) {
      const glm::vec4 c = mvp * glm::vec4((*network.x)[v], (*network.y)[v], (*network.z)[v], 1.0f);
      onScreen += c.w > 0.0f && std::abs(c.x) <= c.w && std::abs(c.y) <= c.w;
    }
  });
  std::printf("nodes %d, on screen %zu, labelled %zu\n", n, onScreen, chosen);
  std::printf("choice %.2f ms, peer (transform only) %.2f ms, ratio %.2f\n", choice * 1e3, peer * 1e3,
              choice / peer);
  return 0;
}
