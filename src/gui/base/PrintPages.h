#pragma once
// 打印… and 打印预览: A4 through the standard print dialog (its PDF printer
// included) or the preview dialog, both run through UiServices.
#include <QString>

#include "figures/Figure.h"

class QWidget;

namespace hv {

// The report text and, when given, the figure after it.
void PrintReport(QWidget* parent, const QString& docName, const QString& reportText, const Figure* figure,
                 bool preview);

}  // namespace hv
