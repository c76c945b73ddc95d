/*
 * Holds the one table of every command's menu text, accelerator and two-part prompt, plus the id
 * lists of the 查询 and 工具 menus. Each table and list is a function-local static, built on the first
 * call and returned by reference for the rest of the run. Command finds an entry by scanning the
 * table for its id and throws when none matches. The two menu lists hold ids only, so each of
 * their ids needs a table entry for Command to resolve it.
 */
#include "app/Commands.h"

#include <stdexcept>

namespace hv {

namespace {
// Takes the modifiers as a plain int so the constants below can be or-ed together, as in Ctrl |
// Alt | Pad, without casts; the result is a one-chord key sequence.
QKeySequence Key(int mods, Qt::Key k) { return QKeySequence(QKeyCombination(Qt::KeyboardModifiers(mods), k)); }
constexpr int Ctrl = Qt::ControlModifier;
constexpr int Alt = Qt::AltModifier;
// Combined with a digit key, the keypad modifier makes the sequence distinct from the same
// modifiers on the main row, so Ctrl | Pad with Key_0 is Ctrl with keypad 0.
constexpr int Pad = Qt::KeypadModifier;
}  // namespace

// Built once, on first use; entries whose key is {} have no accelerator, and each prompt holds the
// status prompt and the tool tip separated by a newline.
const std::vector<CommandInfo>& AllCommands() {
    static const std::vector<CommandInfo> table = {
        {kCmdNewXtf, "形态断面分析法", {}, "新建形态断面分析法文档\n形态断面分析法"},
        {kCmdNewPlf, "洪水频率分析法", {}, "新建洪水频率分析法文档\n洪水频率分析法"},
        {kCmdNewDcf, "洪水调查分析法", {}, "新建洪水调查分析法文档\n洪水调查分析法"},
        {kCmdFileNew, "新建(&N)\tCtrl+N", Key(Ctrl, Qt::Key_N), "建立新文档\n新建"},
        {kCmdFileOpen, "打开(&O)...\tCtrl+O", Key(Ctrl, Qt::Key_O), "打开一个现有文档\n打开"},
        {kCmdFileClose, "关闭(&C)", {}, "关闭活动文档\n关闭"},
        {kCmdFileSave, "保存(&S)\tCtrl+S", Key(Ctrl, Qt::Key_S), "保存活动文档\n保存"},
        {kCmdFileSaveAs, "另存为(&A)...", {}, "用新名称保存活动文档\n另存为"},
        {kCmdExit, "退出(&X)", {}, "退出应用程序；提示保存文档\n退出"},
        {kCmdCompute, "计算(T)  Ctrl+0", Key(Ctrl | Pad, Qt::Key_0), "计算当前项目\n计算"},
        {kCmdReport, "输出(O)  Ctrl+1", Key(Ctrl | Pad, Qt::Key_1), "文本形式输出当前项目计算结果\n文本输出"},
        {kCmdClear, "清除(&L)  Ctrl+2", Key(Ctrl | Pad, Qt::Key_2), "清除当前项目\n清空"},
        {kCmdExportDwg, "输出DWG  Ctrl+3", Key(Ctrl | Pad, Qt::Key_3), "输出AutoCAD图形文件.DWG\n输出DWG"},
        {kCmdRatingTable, "水位流量关系...", {}, "计算断面各水位的流量和流速(水位流量关系表)\n水位流量关系"},
        {kCmdChannelRoughness, "河槽糙率\tCtrl+Alt+0", Key(Ctrl | Alt | Pad, Qt::Key_0), "查询河槽糙率系数\n河槽糙率"},
        {kCmdFloodplainRoughness, "河滩糙率\tCtrl+Alt+1", Key(Ctrl | Alt | Pad, Qt::Key_1), "查询河滩糙率系数\n河滩糙率"},
        {kCmdRegionalFormula, "经验公式法流量计算及系数查询\tCtrl+Alt+2", Key(Ctrl | Alt | Pad, Qt::Key_2),
         "经验公式法流量计算及系数查询\n经验公式"},
        {kCmdStoneSlabTable, "石盖板涵泄水能力及水力计算表\tCtrl+Alt+3", Key(Ctrl | Alt | Pad, Qt::Key_3),
         "石盖板涵泄水能力及水力计算表\n石盖板涵"},
        {kCmdSlabCulvertTable, "钢筋砼盖板涵泄水能力及水力计算表\tCtrl+Alt+4", Key(Ctrl | Alt | Pad, Qt::Key_4),
         "钢筋砼盖板涵泄水能力及水力计算表\n钢筋砼盖板涵"},
        {kCmdBoxCulvertTable, "箱涵泄水能力及水力计算表\tCtrl+Alt+5", Key(Ctrl | Alt | Pad, Qt::Key_5),
         "箱涵泄水能力及水力计算表\n箱涵"},
        {kCmdPipeCulvertTable, "圆管涵泄水能力及水力计算表\tCtrl+Alt+6", Key(Ctrl | Alt | Pad, Qt::Key_6),
         "圆管涵泄水能力及水力计算表\n圆管涵"},
        {kCmdNonUniformFlow, "稳定非均匀流洪峰流量\tAlt+0", Key(Alt | Pad, Qt::Key_0), "稳定非均匀流洪峰流量计算\n非均匀流"},
        {kCmdRapidsCriticalFlow, "急滩临界流量\tAlt+1", Key(Alt | Pad, Qt::Key_1), "急滩临界流量计算\n急滩"},
        {kCmdConstrictionFlow, "卡口洪峰流量\tAlt+2", Key(Alt | Pad, Qt::Key_2), "卡口洪峰流量计算\n卡口"},
        {kCmdBridgeOpening, "大中桥梁孔径计算\tAlt+3", Key(Alt | Pad, Qt::Key_3), "大中桥梁孔径计算\n大中桥孔径"},
        {kCmdSmallBridge, "小桥孔径及桥面标高\tAlt+4", Key(Alt | Pad, Qt::Key_4), "小桥孔径及桥面标高计算\n小桥"},
        {kCmdDeckElevation, "桥面高程计算\tAlt+5", Key(Alt | Pad, Qt::Key_5), "桥面高程计算\n桥面高程"},
        {kCmdGeneralScour, "桥墩台一般冲刷\tAlt+6", Key(Alt | Pad, Qt::Key_6), "桥墩台一般冲刷计算\n一般冲刷"},
        {kCmdLocalScour, "桥墩台局部冲刷\tAlt+7", Key(Alt | Pad, Qt::Key_7), "桥墩台局部冲刷计算\n局部冲刷"},
        {kCmdBoxCulvert, "箱涵、盖板涵水力计算\tAlt+8", Key(Alt | Pad, Qt::Key_8), "箱涵、盖板涵水力计算\n箱涵、盖板涵"},
        {kCmdArchCulvert, "拱涵水力计算\tAlt+9", Key(Alt | Pad, Qt::Key_9), "拱涵水力计算\n拱涵"},
        {kCmdPipeCulvert, "圆管涵水力计算\tAlt+A", Key(Alt, Qt::Key_A), "圆管涵水力计算\n圆管涵"},
        {kCmdSiphonCulvert, "竖井式倒虹吸涵洞水力计算\tAlt+B", Key(Alt, Qt::Key_B), "竖井式倒虹吸涵洞水力计算\n倒虹吸"},
        {kCmdAbout, "关于 Hydrovanta(&A)...", {}, "显示程序信息、版本号和版权\n关于"},
        {kCmdHelpFile, "澜石水文帮助...", {}, "打开澜石水文帮助文件\n帮助"},
        {kCmdHelpContents, "澜石水文帮助目录", Key(Ctrl, Qt::Key_H), "显示帮助目录\n帮助目录"},
        {kCmdWindowNew, "新建窗口(&N)", {}, "为活动文档打开另一个窗口\n新建窗口"},
        {kCmdWindowCascade, "层叠(&C)", {}, "以重叠方式排列窗口\n层叠窗口"},
        {kCmdWindowTile, "平铺(&T)", {}, "以不重叠方式排列窗口\n平铺窗口"},
        {kCmdWindowArrange, "排列图标(&A)", {}, "在窗口底部排列图标\n排列图标"},
        {kCmdCopyFigure, "复制图形", {}, "将当前项目的图形复制到剪贴板\n复制图形"},
        {kCmdExportFigure, "导出图形...", {}, "将当前项目的图形导出为PNG、SVG或PDF文件\n导出图形"},
        {kCmdFilePrint, "打印(&P)...\tCtrl+P", Key(Ctrl, Qt::Key_P), "打印当前项目的计算书和图形\n打印"},
        {kCmdFilePrintPreview, "打印预览(&V)", {}, "显示打印后的页面\n打印预览"},
    };
    return table;
}

// Linear scan over the table; the first entry with a matching id is returned, so a repeated id
// would hide any later entry.
const CommandInfo& Command(int id) {
    for (const auto& c : AllCommands())
        if (c.id == id) return c;
    // Reached for any id without a table entry; callers that pass unchecked ids must expect
    // std::out_of_range.
    throw std::out_of_range("unknown command id");
}

// Seven ids in 查询 menu order: the two roughness queries, the regional formula, then the four
// culvert tables.
const std::vector<int>& QueryCommands() {
    static const std::vector<int> ids = {kCmdChannelRoughness, kCmdFloodplainRoughness, kCmdRegionalFormula,
                                         kCmdStoneSlabTable,   kCmdSlabCulvertTable,    kCmdBoxCulvertTable,
                                         kCmdPipeCulvertTable};
    return ids;
}

// Twelve ids in 工具 menu order, from non-uniform flow to the siphon culvert.
const std::vector<int>& ToolCommands() {
    static const std::vector<int> ids = {kCmdNonUniformFlow, kCmdRapidsCriticalFlow, kCmdConstrictionFlow,
                                         kCmdBridgeOpening,  kCmdSmallBridge,        kCmdDeckElevation,
                                         kCmdGeneralScour,   kCmdLocalScour,         kCmdBoxCulvert,
                                         kCmdArchCulvert,    kCmdPipeCulvert,        kCmdSiphonCulvert};
    return ids;
}

}  // namespace hv
