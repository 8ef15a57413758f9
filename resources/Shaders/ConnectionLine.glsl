// Shared by the edge and arc geometry stages, after their settings
// (fadeWithDepth, arrowHead): turns line gl_PrimitiveIDIn into a band of
// its width in pixels, coloured from the line texture; width 0 hides it.
layout(lines) in;
layout(triangle_strip, max_vertices = 4) out;
in vec4 vNode[];
uniform mat4 mvpMatrix;
uniform float viewPortAspect;
uniform float vHeight;
uniform float widthFactor;
uniform vec4 vColorArrow;
uniform sampler2DRect widthTex;
uniform sampler2DRect selectionTex;
out vec4 fColor;

void main() {
  ivec2 texel = ivec2(gl_PrimitiveIDIn % 2048, gl_PrimitiveIDIn / 2048);
  vec4 line = texelFetch(widthTex, texel);
  if (line.a <= 0.0) return;
  vec4 a = mvpMatrix * vec4(vNode[0].xyz, 1.0);
  vec4 b = mvpMatrix * vec4(vNode[1].xyz, 1.0);
  if (a.w <= 0.0 || b.w <= 0.0) return;
  vec2 along = (b.xy / b.w - a.xy / a.w) * vec2(viewPortAspect, 1.0);
  if (dot(along, along) < 1e-12) along = vec2(1.0, 0.0);
  vec2 across = normalize(vec2(-along.y, along.x));
  float halfPixels = max(0.75, line.a * widthFactor * 25.0);  // 50 pixels per unit of width
  vec2 offset = across * (halfPixels * 2.0 / vHeight) * vec2(1.0 / viewPortAspect, 1.0);
  bool selected = texelFetch(selectionTex, texel).r > 0.5;
  vec4 colour = selected ? vec4(1.0, 1.0, 0.0, 1.0) : vec4(line.rgb, 1.0);
  vec4 ends[2] = vec4[2](a, b);
  for (int e = 0; e < 2; ++e) {
    vec4 c = (arrowHead && e == 1 && !selected) ? vColorArrow : colour;
    if (fadeWithDepth) c.rgb *= clamp(60.0 / (ends[e].w + 10.0), 0.15, 1.0);
    fColor = c;
    gl_Position = ends[e] + vec4(offset * ends[e].w, 0.0, 0.0);
    EmitVertex();
    fColor = c;
    gl_Position = ends[e] - vec4(offset * ends[e].w, 0.0, 0.0);
    EmitVertex();
  }
  EndPrimitive();
}
