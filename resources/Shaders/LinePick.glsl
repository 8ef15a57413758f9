// Shared by the line pickers, after their test `picked(a, b, halfWidth,
// radiusA, radiusB)` of the line's ends and its end nodes' radii in pixels,
// and before NodeSize.glsl: captures line gl_PrimitiveIDIn when it is shown,
// in front of the camera and picked.
layout(lines) in;
layout(points, max_vertices = 1) out;
in vec4 vNode[];
uniform mat4 mvpMatrix;
uniform float vHeight;
uniform float viewPortAspect;
uniform float widthFactor;
uniform float sizeFactor;
uniform sampler2DRect widthTex;
out uint pickedIndex;

float nodePixelSize(float size, float sizeFactor, float vHeight, float w);

// Normalised device coordinates in pixels from the centre of the view.
vec2 toPixels(vec2 ndc) { return ndc * 0.5 * vec2(vHeight * viewPortAspect, vHeight); }

void main() {
  float width = texelFetch(widthTex, ivec2(gl_PrimitiveIDIn % 2048, gl_PrimitiveIDIn / 2048)).a;
  if (width <= 0.0) return;
  vec4 a = mvpMatrix * vec4(vNode[0].xyz, 1.0);
  vec4 b = mvpMatrix * vec4(vNode[1].xyz, 1.0);
  if (a.w <= 0.0 || b.w <= 0.0) return;
  float radiusA = 0.5 * nodePixelSize(vNode[0].w, sizeFactor, vHeight, a.w);
  float radiusB = 0.5 * nodePixelSize(vNode[1].w, sizeFactor, vHeight, b.w);
  if (!picked(toPixels(a.xy / a.w), toPixels(b.xy / b.w), max(0.75, width * widthFactor * 25.0), radiusA, radiusB))
    return;
  pickedIndex = uint(gl_PrimitiveIDIn);
  gl_Position = vec4(0.0);
  EmitVertex();
  EndPrimitive();
}
