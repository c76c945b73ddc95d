#pragma once
// Command ids of the menus, toolbar and accelerators.
#include <QKeySequence>
#include <QString>
#include <vector>

namespace hv {

enum CommandId : int {
    kCmdHelpFile = 9,
    kCmdNewXtf = 32771,
    kCmdNewPlf = 32772,
    kCmdNewDcf = 32773,
    kCmdCompute = 32778,
    kCmdReport = 32779,
    kCmdClear = 32780,
    kCmdExportDwg = 32781,
    kCmdChannelRoughness = 32783,
    kCmdFloodplainRoughness = 32784,
    kCmdRegionalFormula = 32785,
    kCmdBridgeOpening = 32791,
    kCmdNonUniformFlow = 32793,
    kCmdRapidsCriticalFlow = 32794,
    kCmdDeckElevation = 32795,
    kCmdGeneralScour = 32796,
    kCmdLocalScour = 32797,
    kCmdConstrictionFlow = 32798,
    kCmdSmallBridge = 32799,
    kCmdStoneSlabTable = 32800,
    kCmdSlabCulvertTable = 32801,
    kCmdBoxCulvertTable = 32802,
    kCmdPipeCulvertTable = 32803,
    kCmdBoxCulvert = 32804,
    kCmdArchCulvert = 32805,
    kCmdPipeCulvert = 32806,
    kCmdSiphonCulvert = 32807,
    kCmdRatingTable = 32860,
    kCmdFileNew = 57600,
    kCmdFileOpen = 57601,
    kCmdFileClose = 57602,
    kCmdFileSave = 57603,
    kCmdFileSaveAs = 57604,
    kCmdAbout = 57664,
    kCmdExit = 57665,
    kCmdHelpContents = 57670,
    kCmdWindowNew = 57648,
    kCmdWindowArrange = 57649,
    kCmdWindowCascade = 57650,
    kCmdWindowTile = 57651,
    // graphs and printing
    kCmdCopyFigure = 57634,
    kCmdExportFigure = 32820,
    kCmdFilePrint = 57607,
    kCmdFilePrintPreview = 57609,
};

// One entry of the command table: menu text, accelerator, tool tip and status prompt.
struct CommandInfo {
    int id;
    const char* menuText;   // as the menu shows it
    QKeySequence key;       // empty: no accelerator
    const char* prompt;     // "status prompt\ntool tip"
};

// The 查询 menu's and the 工具 menu's commands, in menu order.
const std::vector<int>& QueryCommands();
const std::vector<int>& ToolCommands();
// Every command the program knows, with its text, key and prompt.
const CommandInfo& Command(int id);
const std::vector<CommandInfo>& AllCommands();

}  // namespace hv
