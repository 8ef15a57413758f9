#pragma once

// Colour of cluster number c packed as 0xBBGGRR: Robert Jenkins' six-step
// 32-bit integer hash of c, low 24 bits. The same cluster always gets the same colour.
int clusterColor(int cluster);
