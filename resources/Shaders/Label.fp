#version 150 compatibility
// Label text: green, as opaque as the atlas's green.
in vec2 texCoord;
uniform sampler2D labelsTex;
out vec4 fragColor;
void main() {
  float alpha = texture(labelsTex, texCoord).g;
  if (alpha < 0.02) discard;
  fragColor = vec4(0.0, 1.0, 0.0, alpha);
}
