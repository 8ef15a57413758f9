/*
 * A property-grid position whose value is a variant holding a glm::vec3. ChildChanged folds an
 * edit of one float child into a new whole value, and RefreshChildren copies the whole value back
 * into the three children.
 */
#include "app/PropertyM3DVector3f.h"

#include <wx/propgrid/props.h>

namespace {
wxVariant variantOf(const glm::vec3& position) {
  return wxVariant(new PropertyPositionContainerVariantData(position));
}
}  // namespace

bool PropertyPositionContainerVariantData::Eq(wxVariantData& other) const {
  auto* data = dynamic_cast<PropertyPositionContainerVariantData*>(&other);
  return data && data->position == position;
}

glm::vec3 positionOf(const wxVariant& value) {
  auto* data = dynamic_cast<PropertyPositionContainerVariantData*>(value.GetData());
  // Data of another type, or none, yields the origin instead of failing.
  return data ? data->position : glm::vec3(0.0f);
}

PropertyM3DVector3f::PropertyM3DVector3f(const wxString& label, const wxString& name, const glm::vec3& value)
    : wxPGProperty(label, name) {
  SetValue(variantOf(value));
  // "xyz"[axis] picks each child's one-letter label: x, y, z in order.
  for (int axis = 0; axis < 3; ++axis) AddPrivateChild(new wxFloatProperty(wxString("xyz"[axis]), wxPG_LABEL, value[axis]));
}

glm::vec3 PropertyM3DVector3f::position() const { return positionOf(GetValue()); }

void PropertyM3DVector3f::setPosition(const glm::vec3& value) { SetValue(variantOf(value)); }

wxVariant PropertyM3DVector3f::ChildChanged(wxVariant& thisValue, int childIndex, wxVariant& childValue) const {
  glm::vec3 position = positionOf(thisValue);
  // An index outside 0 to 2 returns the position unchanged.
  if (childIndex >= 0 && childIndex < 3) position[childIndex] = float(childValue.GetDouble());
  return variantOf(position);
}

void PropertyM3DVector3f::RefreshChildren() {
  // Without all three children there is nothing to fill, and Item would index past the end.
  if (GetChildCount() < 3) return;
  const glm::vec3 value = position();
  for (unsigned axis = 0; axis < 3; ++axis) Item(axis)->SetValue(double(value[int(axis)]));
}
