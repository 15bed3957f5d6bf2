#include "shell/menu_commands.h"

#include <string>

#include "core/conventions.h"
#include "core/deal_flags.h"
#include "core/dialogs.h"
#include "core/picked_card.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/score_sheet.h"
#include "flow/auction_loop.h"
#include "flow/claim.h"
#include "flow/deck.h"
#include "flow/end_of_hand.h"
#include "flow/flow_flags.h"
#include "flow/game_loop.h"
#include "flow/resets.h"
#include "flow/undo.h"
#include "platform/data_files.h"
#include "platform/platform.h"
#include "shell/convention_alerts.h"
#include "shell/convention_card.h"
#include "shell/lead_card.h"
#include "shell/level_window.h"
#include "shell/main_commands.h"
#include "shell/prefs_file.h"
#include "shell/printing.h"
#include "shell/saved_deals.h"
#include "ui/back_buffer.h"
#include "ui/current_hand_view.h"
#include "ui/hand_view.h"
#include "ui/play_prompts.h"
#include "ui/prev_board.h"
#include "ui/prompts.h"
#include "ui/rich_text.h"
#include "ui/table_layout.h"
#include "ui/trick_review.h"
#include "ui/user_call_state.h"
#include "ui/window_scale.h"

namespace kestrix {

DesktopWindowsRec DesktopWindows;

namespace {

void Beep() { Plat().MessageBeep(0); }
void Wake() { Plat().WakeWaitLoop(); }

void WritePlace(const char* keyX, const char* keyY, int x, int y)
{
    if (!IniFile1) return;
    IniFile1->WriteInteger("WnPos", keyX, x);
    IniFile1->WriteInteger("WnPos", keyY, y);
    IniFile1->UpdateFile();
}

// The program's own help, opened by the desktop in place of web pages.
// When it fails the message says what is missing: the file, or a program
// to show it.
void OpenLocalHelp()
{
    const std::string path = FindFileInFolder(Plat().DataFolder(), "README.md");
    if (path.empty()) {
        Beep();
        ScaledMessageDlg("The help text \"README.md\" is missing from the folder \"" + Plat().DataFolder() + "\".",
                         DlgType::Warning, mbOK);
    } else if (!Plat().OpenDocument(path)) {
        Beep();
        ScaledMessageDlg("The help text \"" + path +
                             "\" is there, but no program to show it could be started. Kestrix opens it through "
                             "the desktop (xdg-open, of the xdg-utils package, with a text viewer or web browser); "
                             "without one, read the file in any text editor.",
                         DlgType::Warning, mbOK);
    }
}

} // namespace

// ---------------------------------------------------------------- File

void PrtHdClick() { PrintHand(true); }

void TkPrtClick()
{
    if (AllTricks.Tricks[1][1].Rank == 0) {
        // A beep alone is easily missed (many desktops mute it).
        Beep();
        ScaledMessageDlg("There is no trick to print yet: the review prints the tricks once they are complete.",
                         DlgType::Information, mbOK);
    } else {
        PrintTrickReview();
    }
}

void PrtPrevBdClick()
{
    if (PrevAuctionCalls.empty()) Beep();
    else PrintHand(false);
}


// ---------------------------------------------------------------- The Play

void NewGame3Click()
{
    SetUpNewDeal();
    Wake();
}

void LeadCdClick()
{
    if (ShowLeadCardWindow().empty()) return;
    Wake();
    ReplayCardsCommand();
}

void OpponentsHands3Click() { ShowHandView(2); }

void PartnersHand3Click() { ShowHandView(1); }

void CurrentNSHand3Click()
{
    HandsMenuUsed = true;
    ShowNSHandF = true;
    if (DummyLetter == 'N' || DummyLetter == 'S' || CardsPlayedByCurSeat() < 1) {
        Beep();
    } else {
        int rowOffset = 0;
        ShowCurrentNSHand(rowOffset);
    }
    InputErrCount = 0;
    ShowNSHandF = false;
}

void CurrentEWHand3Click()
{
    HandsMenuUsed = true;
    if (CardsPlayedByCurSeat() >= 1) {
        ShowEWHandF = true;
        int rowOffset = 0;
        ShowCurrentEWHand(rowOffset);
    }
    InputErrCount = 0;
    ShowEWHandF = false;
}

void ReviewBids3Click()
{
    if (DesktopWindows.ReviewBidsShown && DesktopWindows.ReviewBidsShown()) Beep();
    else if (DesktopWindows.ShowReviewBids) DesktopWindows.ShowReviewBids();
}

void revTkClick()
{
    if (TrickReviewShown()) Beep();
    else ShowTrickReview();
}

void ShowPrevBoardWindow()
{
    ToolWindowSpec spec;
    spec.Id = "ReviewScrForm";
    spec.Caption = " Previous Board";
    PrevBoardWindowSize(spec.Width, spec.Height);
    spec.Background = kPrevBoardColour;
    spec.Paint = [](Canvas& c) {
        PrevBoardView view;
        view.Hands = &BoardHands;
        view.Dealer = BoardDealer;
        view.VulNS = BoardVulNS;
        view.VulEW = BoardVulEW;
        view.Calls = &PrevAuctionCalls;
        PaintPrevBoardWindow(c, view);
    };
    Plat().ShowToolWindow(spec);
}

void ReviewPreviousBoard1Click()
{
    if (!LastWasReplayF && !PrevAuctionCalls.empty()) ShowPrevBoardWindow();
    else Plat().SetMenuEnabled("ReviewPreviousBoard1", false);
}

void ReplayPreviousBoard1Click()
{
    if (PrevAuctionCalls.empty() || LastWasReplayF) {
        Plat().SetMenuEnabled("ReplayPreviousBoard1", false);
        return;
    }
    Auction.Dealer = BoardDealer;
    DeckFromPrevBoard();
    Auction.VulEW = BoardVulEW;
    Auction.VulNS = BoardVulNS;
    LastWasReplayF = true;
    ReplayBoardF = true;
    QuitDealF = true;
    QuitAuctionF = true;
    SkipCallCheckF = true;
    HumanCallDoneF = false;
    SameDealerF = true;
    Wake();
}

// ---------------------------------------------------------------- Special Features

void RebidHand4Click()
{
    Plat().SetCursorShape(CursorShape::Wait);
    JustStartedF = false;
    CurSuit = 0;
    SameDealerF = true;
    NewDealF = true;
    ReplayCardsF = false;
    QuitAuctionF = true;
    QuitDealF = true;
    PickedCd = TPickedCd{};
    Auction.DeclarerSeat = 0;
    HumanCallDoneF = false;
    if (SlamConvSave.SwitchedNS) RestoreSlamConvs();
    Wake();
}

void ReplayCardsCommand()
{
    // The play of this deal again needs its auction: nothing before the
    // contract stands.
    if (Auction.DeclarerSeat < 1 || Auction.DeclarerSeat > 4 || TurnMode < 0) {
        Beep();
        return;
    }
    ReplayCards4Click();
}

void ReverseHands4Click()
{
    HumanCallDoneF = false;
    if (Auction.VulNS != Auction.VulEW) {
        std::swap(Auction.VulNS, Auction.VulEW);
        std::swap(BelowLine[1][kRowTotal], BelowLine[4][kRowTotal]);
    }
    const i32 k = SaveHdFocus >= 1 && SaveHdFocus <= 6 ? SaveHdFocus : 1;
    if (ReverseHandsMode == 1) {
        ReverseHandsMode = 0;
        if (ReplayBoardF) {
            BelowLine[1][kRowTotal] = SavedDeals.SavedPartScoreNS[k];
            BelowLine[4][kRowTotal] = SavedDeals.SavedPartScoreEW[k];
        }
    } else {
        ReverseHandsMode = 1;
        if (ReplayBoardF) {
            BelowLine[1][kRowTotal] = SavedDeals.SavedPartScoreEW[k];
            BelowLine[4][kRowTotal] = SavedDeals.SavedPartScoreNS[k];
        }
    }
    Plat().SetMenuChecked("ReverseHands4", ReverseHandsMode == 1);
    RebidHand4Click();
}

void FlipPositions4Click()
{
    HumanCallDoneF = false;
    FlipPositionsF = !FlipPositionsF;
    Plat().SetMenuChecked("FlipPositions4", FlipPositionsF);
    RebidHand4Click();
}

namespace {
void ScoringMarks()
{
    Plat().SetMenuChecked("Rubber", Prefs.Chicago == 0);
    Plat().SetMenuChecked("Chicago1", Prefs.Chicago != 0);
    Plat().SetMenuChecked("NY", Prefs.NY != 0);
}
} // namespace

void RubberClick()
{
    if (Prefs.Chicago != 0) {
        // The Rubber item becomes checked.
        Prefs.Chicago = 0;
        Prefs.NY = 0;
        ChicagoState.FirstDealer = 0;
        ChicagoState.DealNo = 0;
    } else {
        Prefs.Chicago = 1;
        ChicagoState.FirstDealer = Auction.Dealer;
        ChicagoState.DealNo = 1;
    }
    ScoringMarks();
    PrefsDirty = 1;
}

void Chicago1Click()
{
    if (Prefs.Chicago == 0) {
        Prefs.Chicago = 1;
        ChicagoState.FirstDealer = Auction.Dealer;
    } else {
        Prefs.Chicago = 0;
        ChicagoState.FirstDealer = 0;
    }
    ChicagoState.DealNo = 0;
    ChicagoState.PartScoreNS = 0;
    ChicagoState.PartScoreEW = 0;
    ScoringMarks();
    PrefsDirty = 1;
}

void NYClick()
{
    if (Prefs.Chicago) {
        Prefs.NY = Prefs.NY ? 0 : 1;
    } else {
        Beep();
        ScaledMessageDlg("You must first check Chicago style scoring in order to use this option.",
                         DlgType::Information, mbOK);
    }
    ScoringMarks();
    PrefsDirty = 1;
}

void CurrentScore6Click()
{
    if (DesktopWindows.ShowScore) DesktopWindows.ShowScore();
}

void NewRubber4Click()
{
    LoadWallpaper();
    ResetRubberScore();
    ClearSignalCards();
    ClearCurrentTrick();
    ResetDoubleState();
    AboveLineNS = NewNSBonusList();
    AboveLineEW = NewEWBonusList();
    QuitAuctionF = true;
    QuitDealF = true;
    NewRubberF = true;
    HumanCallDoneF = false;
    DealState.AuctionOver.fill(false);
    Wake();
}

void ClearNTDefenceChoices()
{
    Prefs.NaturalF = Prefs.LandyF = Prefs.RpstraF = Prefs.BeckerF = Prefs.AstroF = Prefs.BrozelF = 0;
    Prefs.Transf_overF = Prefs.CappellettiF = Prefs.D_O_N_TF = 0;
    Prefs.EnemyNaturalF = Prefs.EnemyLandyF = Prefs.EnemyRpstraF = Prefs.EnemyBeckerF = Prefs.EnemyAstroF = 0;
    Prefs.EnemyBrozelF = Prefs.EnemyTransf_overF = Prefs.EnemyCappellettiF = Prefs.EnemyD_O_N_TF = 0;
}

void StopAllAlerts1Click(bool checked)
{
    Prefs.HaltConvAlertF = checked ? 1 : 0;
    Plat().SetMenuChecked("StopAllAlerts1", checked);
    Plat().SetMenuEnabled("ConventionAlerts7", !checked);
    PrefsDirty = 1;
}

void Conventions7Click()
{
    EditEnemyCardF = false;
    ShowConventionCard();
}

void EnemyConventions1Click()
{
    EditEnemyCardF = true;
    ShowConventionCard();
    EditEnemyCardF = false;
}

void ConventionAlerts7Click() { ShowConventionAlerts(); }

// ---------------------------------------------------------------- Level and Help

void Level5Click() { ShowLevelWindow(); }

void About6Click()
{
    if (DesktopWindows.ShowAbout) DesktopWindows.ShowAbout();
}

void ConventionCardExample1Click() { ShowConventionCardExample(); }

void SaveRulesPos(int x, int y)
{
    RulesX = x;
    RulesY = y;
    WritePlace("RulesX", "RulesY", x, y);
}

void SaveTrickReviewPos(int x, int y)
{
    TkReviewFormX = x;
    TkReviewFormY = y;
    WritePlace("TkReviewFormX", "TkReviewFormY", x, y);
}

void RulesStuff1Click()
{
    const std::string path = FindFileInFolder(Plat().DataFolder(), "MyRules.RTF");
    std::vector<TextRun> text;
    if (path.empty() || !ReadRichTextFile(path, text)) {
        Beep();  // without the rules text the window closes at once
        return;
    }
    DocumentWindowSpec spec;
    spec.Id = "RulesAndStuffForm";
    spec.Caption = " Rules & Stuff";
    const double scale = ScaleByHeight();
    spec.Width = static_cast<int>(393 * scale);
    spec.Height = static_cast<int>(258 * scale);
    spec.X = RulesX;
    spec.Y = RulesY;
    // The text's size by the screen height; below 768 lines its own.
    const int h = Plat().ScreenHeight();
    if (h < 768) spec.FontSize = 12;
    else if (h <= 863) spec.FontSize = 14;
    else if (MediumScreen || h <= 1023) spec.FontSize = 18;
    else if (LargeScreen || h <= 1199) spec.FontSize = 20;
    else spec.FontSize = 24;
    spec.Text = text;
    spec.PrintRequested = [text] { PrintRulesText(text); };
    spec.Placed = [](int x, int y) { SaveRulesPos(x, y); };
    Plat().ShowDocumentWindow(spec);
}

void contactClick() { OpenLocalHelp(); }

void DownloadManual1Click() { OpenLocalHelp(); }

// ---------------------------------------------------------------- the main window

void MainFormClick()
{
    if (!HandsShown) return;
    HandsShown = false;
    RepaintFromBackBuffer();
}

void InstallShellWindows() { SetTrickReviewClosedHandler(&SaveTrickReviewPos); }

} // namespace kestrix
