/*
 * Converts slider positions to size factors: 50 gives 10 and −100 gives 0.01.
 */
#include "view/DisplaySettings.h"

#include <cmath>

float sliderFactor(int position) { return float(std::pow(10.0, position / 50.0)); }
