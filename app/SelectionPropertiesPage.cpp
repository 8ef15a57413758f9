/*
 * Builds the selection's page in the properties pane. The constructor creates three categories
 * whose property names ("pos", "size", "col", "texId", "eCol", "aCol", "eWeight", "aWeight") tie
 * refresh and apply together. refresh copies the selection's summaries in and hides each category
 * that has none. apply routes an edited property to the matching SelectionEditor setter. Colours
 * travel between grid and selection as packed integers with red in the low byte.
 */
#include "app/SelectionPropertiesPage.h"

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/props.h>

#include "app/PropertyM3DVector3f.h"
#include "model/NetworkRecords.h"
#include "view/SelectionEditor.h"

namespace {

// Red comes from bits 0 to 7, green from 8 to 15 and blue from 16 to 23; for example, 0x0000ff
// becomes pure red.
wxVariant colourOf(int packed) {
  wxVariant value;
  value << wxColour(packed & 0xff, (packed >> 8) & 0xff, (packed >> 16) & 0xff);
  return value;
}

int packedOf(const wxVariant& value) {
  wxColour colour;
  colour << value;
  // The inverse of colourOf: red 255, green 0 and blue 128 pack to 0x8000ff.
  return colour.Red() | colour.Green() << 8 | colour.Blue() << 16;
}

wxPGProperty* readOnly(wxPGProperty* property) {
  property->ChangeFlag(wxPG_PROP_READONLY, true);
  return property;
}

// The category's properties of a line kind: colour, weight and the two
// read-only end fields.
void addLineProperties(wxPropertyGridPage& page, const char* category, const char* label, const char* prefix,
                       const char* end1, const char* end1Label, const char* end2, const char* end2Label) {
  // The names built from prefix, such as "eCol" and "eWeight", must match the ones showLines and
  // apply look up.
  wxPGProperty* parent = page.Append(new wxPropertyCategory(label, category));
  page.AppendIn(parent, new wxColourProperty("Color", wxString(prefix) + "Col"));
  page.AppendIn(parent, new wxFloatProperty("Weight", wxString(prefix) + "Weight"));
  page.AppendIn(parent, readOnly(new wxStringProperty(end1Label, end1)));
  page.AppendIn(parent, readOnly(new wxStringProperty(end2Label, end2)));
}

void showLines(wxPropertyGridPage& page, const char* category, const char* prefix,
               const std::optional<LinkSummary>& summary) {
  // Values are set only when a summary exists; a hidden category keeps its old values out of
  // sight.
  page.HideProperty(category, !summary);
  if (!summary) return;
  page.SetPropertyValue(wxString(prefix) + "Col", colourOf(summary->colour));
  page.SetPropertyValue(wxString(prefix) + "Weight", double(summary->weight));
}

}  // namespace

SelectionPropertiesPage::SelectionPropertiesPage(wxPropertyGridManager& pane)
    : pane_(&pane), page_(pane.AddPage(kTitle)) {
  wxPGProperty* nodes = page_->Append(new wxPropertyCategory("Node parameters", "nodeParams"));
  page_->AppendIn(nodes, new PropertyM3DVector3f("Position", "pos"));
  page_->AppendIn(nodes, new wxFloatProperty("Size", "size"));
  page_->AppendIn(nodes, new wxColourProperty("Color", "col"));
  wxPGProperty* texture = page_->AppendIn(nodes, new wxIntProperty("Texture", "texId"));
  texture->SetAttribute("texture id for selected nodes", true);
  texture->SetHelpString("Selected nodes will be assigned the specified texture.");
  addLineProperties(*page_, "edgeParams", "Edge parameters", "e", "ending1", "Ending index 1", "ending2",
                    "Ending index 2");
  addLineProperties(*page_, "arcParams", "Arc parameters", "a", "source", "Source index", "sink", "Sink index");
  // Starts with every category hidden, since there is no selection yet.
  refresh(nullptr);
  pane.SelectPage(page_);
}

SelectionPropertiesPage::~SelectionPropertiesPage() {
  // The weak reference is null once the manager has been destroyed, and the page went with it.
  if (!pane_) return;
  const int index = pane_->GetPageByName(kTitle);
  if (index != wxNOT_FOUND) pane_->RemovePage(index);
}

void SelectionPropertiesPage::refresh(const SelectionEditor* selection) {
  const std::optional<NodeSummary> nodes = selection ? selection->nodes() : std::nullopt;
  page_->HideProperty("nodeParams", !nodes);
  if (nodes) {
    // The static_cast relies on the constructor having appended "pos" as a PropertyM3DVector3f.
    static_cast<PropertyM3DVector3f*>(page_->GetProperty("pos"))->setPosition(nodes->centroid);
    page_->SetPropertyValue("size", double(nodes->size));
    page_->SetPropertyValue("col", colourOf(nodes->colour));
    page_->SetPropertyValue("texId", long(nodes->shapeLayer));
  }
  showLines(*page_, "edgeParams", "e", selection ? selection->edges() : std::nullopt);
  showLines(*page_, "arcParams", "a", selection ? selection->arcs() : std::nullopt);
  // The grid is only refreshed while the pane still exists.
  if (pane_) pane_->GetGrid()->RefreshGrid();
}

bool SelectionPropertiesPage::apply(const wxPGProperty& changed, SelectionEditor& selection) {
  const wxString name = changed.GetName();
  const wxVariant value = changed.GetValue();
  // An edit of one axis arrives under a child's name starting with "pos.", so the whole position
  // is read back from the parent, which holds all three axes.
  if (name == "pos" || name.StartsWith("pos."))
    selection.setCentroid(static_cast<PropertyM3DVector3f*>(page_->GetProperty("pos"))->position());
  else if (name == "size")
    selection.setNodeSize(float(value.GetDouble()));
  else if (name == "col")
    selection.setNodeColour(packedOf(value));
  else if (name == "texId")
    selection.setShapeLayer(int(value.GetLong()));
  else if (name == "eCol" || name == "aCol")
    selection.setLineColour(name == "aCol" ? LINE_ARC : LINE_EDGE, packedOf(value));
  else if (name == "eWeight" || name == "aWeight")
    selection.setLineWeight(name == "aWeight" ? LINE_ARC : LINE_EDGE, value.GetDouble());
  else
    return false;
  // The read-only end fields and any other name fall through to false, leaving them to the caller.
  return true;
}
