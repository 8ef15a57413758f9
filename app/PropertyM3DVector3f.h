#pragma once
#include <wx/propgrid/property.h>

#include <glm/vec3.hpp>

// The value of a PropertyM3DVector3f: three floats.
class PropertyPositionContainerVariantData : public wxVariantData {
 public:
  explicit PropertyPositionContainerVariantData(const glm::vec3& position = glm::vec3(0.0f))
      : position(position) {}

  bool Eq(wxVariantData& other) const override;
  wxString GetType() const override { return "PropertyPositionContainer"; }
  wxVariantData* Clone() const override { return new PropertyPositionContainerVariantData(position); }

  glm::vec3 position;
};

// A position on a property page: one composed text with the float children
// "x", "y" and "z".
class PropertyM3DVector3f : public wxPGProperty {
 public:
  PropertyM3DVector3f(const wxString& label, const wxString& name, const glm::vec3& value = glm::vec3(0.0f));

  glm::vec3 position() const;
  void setPosition(const glm::vec3& value);

  wxVariant ChildChanged(wxVariant& thisValue, int childIndex, wxVariant& childValue) const override;
  void RefreshChildren() override;
};

// The position a variant of a PropertyM3DVector3f holds; (0, 0, 0) for another variant.
glm::vec3 positionOf(const wxVariant& value);
