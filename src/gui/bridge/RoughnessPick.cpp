/*
 * Runs the roughness queries as pickers. A shared flag turns pick mode on for one modal run, a
 * hook on the binding copies each computed value into the shared record, and the opener reads that
 * value once the dialog is gone. List boxes are sized from the query's entry tree.
 */
#include "bridge/RoughnessPick.h"

#include <algorithm>

#include <QListWidget>

#include "base/CalculatorBinding.h"
#include "base/UiServices.h"
#include "bridge/CChannelRoughnessDlg.h"
#include "bridge/CFloodplainRoughnessDlg.h"
#include "bridge/Roughness.h"

namespace hv {

RoughnessPick& SharedRoughnessPick() {
    static RoughnessPick pick;
    return pick;
}

namespace {
template <class Dlg>
int Pick(QWidget* parent) {
    RoughnessPick& pick = SharedRoughnessPick();
    pick.m_bActive = true;
    pick.m_nValue = 0;
    {
        // The dialog is destroyed at the end of this block, before the value is read.
        Dlg dlg(parent);
        Ui().RunModal(dlg);
    }
    const int value = pick.m_nValue;
    pick = RoughnessPick{};
    return value;
}
}  // namespace

int PickChannelRoughness(QWidget* parent) { return Pick<CChannelRoughnessDlg>(parent); }
int PickFloodplainRoughness(QWidget* parent) { return Pick<CFloodplainRoughnessDlg>(parent); }

void KeepPickedRoughness(CalculatorBinding& binding) {
    QObject::connect(&binding, &CalculatorBinding::Computed, &binding, [&binding] {
        RoughnessPick& pick = SharedRoughnessPick();
        const auto& values = binding.LastOutcome().m_values;
        // The value named "m" is truncated to int, so 35.8 gives 35; an outcome without it leaves
        // the stored value as it was.
        if (auto it = values.find("m"); pick.m_bActive && it != values.end())
            pick.m_nValue = static_cast<int>(it->second.m_dNumber);
    });
}

namespace {
// Finds the widest text over the whole entry tree, including children through recursion.
int WidestEntry(const QFontMetrics& metrics, std::span<const RoughnessEntry> entries) {
    int widest = 0;
    for (const RoughnessEntry& e : entries)
        widest = std::max({widest, metrics.horizontalAdvance(QString::fromUtf8(e.m_szText)), WidestEntry(metrics, e.Children())});
    return widest;
}
}  // namespace

void FitList(QListWidget* list, int rows, const RoughnessQuery& query) {
    const QFontMetrics metrics = list->fontMetrics();
    const int row = metrics.height() + 4;
    // Each row is the font height plus 4. A 16-pixel font, 3 rows and a 1-pixel frame give 60 + 2
    // + 4 = 66.
    list->setFixedHeight(rows * row + 2 * list->frameWidth() + 4);
    // The items' own margins, measured on the entries there (and one more,
    // for a list still empty).
    auto* probe = new QListWidgetItem(QStringLiteral("水"), list);
    int shown = 0;
    for (int k = 0; k < list->count(); ++k) shown = std::max(shown, metrics.horizontalAdvance(list->item(k)->text()));
    // Item padding is the column size hint minus the widest item text. The probe makes sure there
    // is at least one item to measure.
    const int margins = list->sizeHintForColumn(0) - shown;
    delete probe;
    list->setMinimumWidth(WidestEntry(metrics, query.m_aTopEntries) + std::max(margins, 0) + 2 * list->frameWidth() + 16);
}

}  // namespace hv
