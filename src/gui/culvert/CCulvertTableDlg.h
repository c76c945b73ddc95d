#pragma once
// The culvert capacity tables of the 查询 menu: one dialog each, showing a
// constant table of core in a grid with its note. They differ only in data.
#include <memory>

#include <QDialog>

#include "culvert/CulvertTables.h"

namespace Ui {
class CCulvertTableDlg;
}

namespace hv {

class CMSFlexGrid;

class CCulvertTableDlg : public QDialog {
    Q_OBJECT
public:
    CCulvertTableDlg(CulvertTableKind kind, QWidget* parent);
    ~CCulvertTableDlg() override;

    CMSFlexGrid* Grid() const;

private:
    std::unique_ptr<::Ui::CCulvertTableDlg> m_ui;
};

// "石盖板涵泄水能力及水力计算表"
class CStoneSlabTableDlg : public CCulvertTableDlg {
    Q_OBJECT
public:
    explicit CStoneSlabTableDlg(QWidget* parent = nullptr) : CCulvertTableDlg(kStoneSlabTable, parent) {}
};

// "钢筋混凝土盖板涵泄水能力及水力计算表"
class CSlabCulvertTableDlg : public CCulvertTableDlg {
    Q_OBJECT
public:
    explicit CSlabCulvertTableDlg(QWidget* parent = nullptr) : CCulvertTableDlg(kRcSlabTable, parent) {}
};

// "箱涵泄水能力及水力计算表"
class CBoxCulvertTableDlg : public CCulvertTableDlg {
    Q_OBJECT
public:
    explicit CBoxCulvertTableDlg(QWidget* parent = nullptr) : CCulvertTableDlg(kBoxTable, parent) {}
};

// "圆管涵泄水能力及水力计算表"
class CPipeCulvertTableDlg : public CCulvertTableDlg {
    Q_OBJECT
public:
    explicit CPipeCulvertTableDlg(QWidget* parent = nullptr) : CCulvertTableDlg(kPipeTable, parent) {}
};

}  // namespace hv
