#pragma once

// What a network view draws and at which sizes; passed to its render objects.
struct DisplaySettings {
  bool planesVisible = true;
  bool navigationMapVisible = true;
  float backgroundIntensity = -1.0f;  // < 0: no background image; 0 … 1: its intensity
  bool nodesVisible = true;
  bool edgesVisible = true;
  float nodeSizeFactor = 1.0f;
  int nodeSizeSlider = 0;
  float edgeWidthFactor = 1.0f;
  int edgeWidthSlider = 0;
  float labelSizeFactor = 1.0f;
  int labelSizeSlider = 0;
  bool labelsVisible = false;
  bool fadeWithDepth = false;
};

// The size factor of a slider position (−100 … 100): 10^(position / 50).
float sliderFactor(int position);
