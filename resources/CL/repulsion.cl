// Repulsive displacement of one vertex per work item, by walking the bucket KD tree
// built on the host. Mirrors the host walk operation for operation.
#pragma OPENCL FP_CONTRACT OFF

typedef struct {
  int axis;
  float split;
  int left;
  int next;
  int count;
  int bucket[5];
  int number;
  float radius;
  float sum[3];
  float box[6];
} KdNode;

__kernel void calcRepulsion(__global const KdNode* tree, __global float* displacements,
                            __global const float4* positions, float r, int offset) {
  const int i = offset + (int)get_global_id(0);
  const float4 p = positions[i];
  float dx = 0.0f, dy = 0.0f, dz = 0.0f;
  int k = 1;
  while (k != 0) {
    __global const KdNode* nd = &tree[k - 1];
    const float count = (float)nd->count;
    const float vx = p.x - nd->sum[0] / count;
    const float vy = p.y - nd->sum[1] / count;
    const float vz = p.z - nd->sum[2] / count;
    const float dist = sqrt(vx * vx + vy * vy + vz * vz);
    if (dist > nd->radius) {
      const float f = count * r / (dist * (dist * dist));
      dx += vx * f;
      dy += vy * f;
      dz += vz * f;
      k = nd->next;
    } else if (nd->left == 0) {
      for (int b = 0; b < nd->count; ++b) {
        const int j = nd->bucket[b];
        if (j == i) continue;
        const float4 q = positions[j];
        const float ex = p.x - q.x;
        const float ey = p.y - q.y;
        const float ez = p.z - q.z;
        const float len = fmax(sqrt(ex * ex + ey * ey + ez * ez), 1e-10f);
        const float f = r / (len * len);
        dx += ex * f;
        dy += ey * f;
        dz += ez * f;
      }
      k = nd->next;
    } else {
      k = nd->left;
    }
  }
  vstore3((float3)(dx, dy, dz), i, displacements);
}
