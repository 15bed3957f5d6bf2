// The main window's menu commands as the engine runs them: from the menu,
// from the keyboard shortcuts of the wait loops and from other windows.
// Commands that change the deal only raise the flags that end the running
// wait; the game loop then starts the next deal as they say. A command
// that does not apply now answers with a beep and changes nothing.
#pragma once

namespace kestrix {

// Windows of the desktop program that the engine does not paint itself;
// the desktop installs them, a headless run has none.
struct DesktopWindowsRec {
    void (*ShowReviewBids)() = nullptr;
    bool (*ReviewBidsShown)() = nullptr;
    void (*CloseReviewBids)() = nullptr;
    void (*ShowScore)() = nullptr;
    void (*ShowAbout)() = nullptr;
};
extern DesktopWindowsRec DesktopWindows;

// File
void PrtHdClick();
void TkPrtClick();
void PrtPrevBdClick();
// Edit: UndoLast1Click (shell/main_commands.h)
// The Play
void NewGame3Click();
void LeadCdClick();
void OpponentsHands3Click();
void PartnersHand3Click();
void CurrentNSHand3Click();
void CurrentEWHand3Click();
void ReviewBids3Click();
void revTkClick();
void ReviewPreviousBoard1Click();
void ReplayPreviousBoard1Click();
// Special Features
void RebidHand4Click();
void ReplayCardsCommand();  // Replay Cards from the menu and the keyboard
void ReverseHands4Click();
void FlipPositions4Click();
void RubberClick();
void Chicago1Click();
void NYClick();
void CurrentScore6Click();
void NewRubber4Click();
// Claim4Click and ShowPtsClick: shell/main_commands.h
void StopAllAlerts1Click(bool checked);
// Turns off every defence to an opposing 1NT on both cards (the nine of
// the own card and the nine of the opponents'), leaving none chosen.
void ClearNTDefenceChoices();
void Conventions7Click();
void EnemyConventions1Click();
void ConventionAlerts7Click();
// Level and Help
void Level5Click();
void About6Click();
void ConventionCardExample1Click();
void RulesStuff1Click();
void contactClick();
void DownloadManual1Click();

// The Previous Board window, shown without waiting.
void ShowPrevBoardWindow();
// The Rules & Stuff window's place written to the preferences file.
void SaveRulesPos(int x, int y);
// The Review Tricks window's place written to the preferences file.
void SaveTrickReviewPos(int x, int y);
// The main window was clicked: a hand view over the table is taken away.
void MainFormClick();
// The shell's windows that the engine below it opens (the trick review's
// place); once at start-up.
void InstallShellWindows();

} // namespace kestrix
