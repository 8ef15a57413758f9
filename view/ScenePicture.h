#pragma once
#include "view/NetworkSvgWriter.h"

class NetworkScene;

// What the scene shows in a viewport of width × height pixels, for the SVG
// export. The scene must show a network, which the picture refers to.
NetworkPicture scenePicture(NetworkScene& scene, float width, float height);
