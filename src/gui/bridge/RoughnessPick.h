#pragma once
// The roughness queries in pick mode: the cross-section form's "查询" buttons
// open them to fetch 1/n for a roughness box. While a pick is active the
// dialogs store every value they show, so the last value shown is handed
// back however the dialog is closed.
class QWidget;
class QListWidget;

namespace hv {

class CalculatorBinding;
struct RoughnessQuery;

struct RoughnessPick {
    bool m_bActive = false;  // set by the opener for the one modal run
    int m_nValue = 0;        // 1/n last shown
};
RoughnessPick& SharedRoughnessPick();

// Run the channel or floodplain query modally in pick mode and return the
// last value it showed.
int PickChannelRoughness(QWidget* parent);
int PickFloodplainRoughness(QWidget* parent);

// For the two dialogs: store each value the binding shows while a pick is
// active, and size a list box to show `rows` entries as wide as the longest
// entry of the query, so that no entry is cut.
void KeepPickedRoughness(CalculatorBinding& binding);
void FitList(QListWidget* list, int rows, const RoughnessQuery& query);

}  // namespace hv
