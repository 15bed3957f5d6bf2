#include "shell/saved_deals.h"

#include <set>
#include <string>

#include "core/deal_flags.h"
#include "core/dialogs.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/score_sheet.h"
#include "flow/deck.h"
#include "flow/flow_flags.h"
#include "platform/platform.h"
#include "shell/prefs_file.h"
#include "ui/window_scale.h"
#include "ui/back_buffer.h"
#include "ui/review_bid_window.h"
#include "ui/score_window.h"
#include "ui/table_layout.h"
#include "ui/trick_review.h"

namespace kestrix {

TSavedDealsRec SavedDeals;
Arr<Arr<TCardRec, 1, 52>, 1, 6> SavedSlotCards;
Arr<std::string, 1, 6> SavedSlotDamage;
i32 SaveHdFocus = 1;
int RulesX = 128, RulesY = 85;

namespace {

std::string SlotSection(i32 slot) { return "SavedHd" + std::to_string(slot); }
std::string Key(const char* name, i32 n) { return std::string(name) + std::to_string(n); }

const char* const kSuitNames[5] = {"", "spades", "hearts", "clubs", "diamonds"};
const char* const kRankNames[14] = {"",     "two",  "three", "four", "five", "six",  "seven",
                                    "eight", "nine", "ten",   "jack", "queen", "king", "ace"};

// Reads slot n's deck; the reason it cannot stand for a deal, or "".
std::string ReadSlotDeck(i32 n, Arr<TCardRec, 1, 52>& deck)
{
    const std::string section = SlotSection(n);
    std::set<int> seen;
    std::string damage;
    for (i32 i = 1; i <= 52; ++i) {
        const std::string rankKey = Key("CardNums", i), suitKey = Key("CardSuits", i);
        const int rank = IniFile1->ReadInteger(section, rankKey, -1);
        const int suit = IniFile1->ReadInteger(section, suitKey, -1);
        deck[i] = TCardRec{};
        deck[i].Rank = rank;
        deck[i].Suit = suit;
        if (!damage.empty()) continue;
        if (!IniFile1->ReadValue(section, rankKey) || !IniFile1->ReadValue(section, suitKey)) {
            damage = "card " + std::to_string(i) + " of the deck is missing";
        } else if (rank < 1 || rank > 13 || suit < 1 || suit > 4) {
            damage = "card " + std::to_string(i) + " of the deck (number " + std::to_string(rank) + ", suit " +
                     std::to_string(suit) + ") is no card";
        } else if (!seen.insert(suit * 16 + rank).second) {
            damage = std::string("the ") + kRankNames[rank] + " of " + kSuitNames[suit] +
                     " is in the deck twice, so it is not 52 different cards";
        }
    }
    return damage;
}

// The sound slot's other values, or why they cannot stand for a deal.
std::string CheckSlotValues(i32 n)
{
    if (SavedDeals.Dealer[n] < 1 || SavedDeals.Dealer[n] > 4) return "its dealer is missing";
    for (i32 score : {SavedDeals.SavedPartScoreNS[n], SavedDeals.SavedPartScoreEW[n]})
        if (score < 0 || score > 99) return "its part score " + std::to_string(score) + " is no part score";
    return "";
}

// Edits and buttons of the two windows take a size by the screen height;
// below 768 lines the window's own.
int SlotFontSize()
{
    const int h = Plat().ScreenHeight();
    if (h < 768) return 0;
    if (h <= 863) return 14;
    if (MediumScreen) return 16;
    if (h <= 1023) return 16;
    if (LargeScreen) return 18;
    if (h <= 1199) return 18;
    return 20;
}

const char* const kSaveRadios[7] = {"", "RadioButtonA", "SvdHdRadioButton2", "SvdHdRadioButton3",
                                    "SvdHdRadioButton4", "SvdHdRadioButton5", "SvdHdRadioButton6"};
const char* const kSaveEdits[7] = {"", "Edit", "SvdHdEdit2", "SvdHdEdit3", "SvdHdEdit4", "SvdHdEdit5", "SvdHdedit6"};

i32 SaveRowOf(const std::string& id)
{
    for (i32 k = 1; k <= 6; ++k)
        if (id == kSaveRadios[k] || id == kSaveEdits[k]) return k;
    return 0;
}

std::string ChooserButton(i32 k) { return "SvdHdRadioButton" + std::to_string(k); }

} // namespace

bool SaveSetting()
{
    const i32 n = SaveHdSlot;
    if (n < 1 || n > 6) return false;
    if (!IniFile1) {
        ScaledMessageDlg("The deal could not be saved: there is no preferences file.", DlgType::Warning, mbOK);
        return false;
    }
    std::string section;
    SavedHandSection(section);
    for (i32 i = 1; i <= 52; ++i) {
        IniFile1->WriteInteger(section, Key("CardNums", i), SavedDeals.DealCards[i].Rank);
        IniFile1->WriteInteger(section, Key("CardSuits", i), SavedDeals.DealCards[i].Suit);
    }
    IniFile1->WriteInteger("Deal", Key("Dealer", n), SavedDeals.Dealer[n]);
    IniFile1->WriteInteger("SvFocus", "SaveHdFocus", SaveHdFocus);
    IniFile1->WriteInteger("PartScore", Key("SavedPartScoreNS", n), SavedDeals.SavedPartScoreNS[n]);
    IniFile1->WriteInteger("PartScore", Key("SavedPartScoreEW", n), SavedDeals.SavedPartScoreEW[n]);
    IniFile1->WriteString("Name", Key("Name", n), SavedDeals.Name[n]);
    IniFile1->WriteBool("Vuln", Key("vulNS", n), SavedDeals.VulNS[n]);
    IniFile1->WriteBool("Vuln", Key("vulEW", n), SavedDeals.VulEW[n]);
    if (!IniFile1->UpdateFile()) {
        // The file keeps what it held; the user is told the deal is not in it.
        ScaledMessageDlg("The deal could not be saved: the preferences file \"" + IniFile1->Path() +
                             "\" could not be written." +
                             (IniFile1->Refused() ? "  " + IniFile1->RefusalReason() + "." : std::string()),
                         DlgType::Warning, mbOK);
        IniFile1->Reload();
        return false;
    }
    SavedSlotDamage[n].clear();
    return true;
}

void LoadSettings()
{
    if (!IniFile1) return;
    const IniFile& f = *IniFile1;
    Arr<bool, 1, 6> hasDeck{};
    for (i32 n = 1; n <= 6; ++n) {
        SavedSlotDamage[n].clear();
        if (!f.SectionExists(SlotSection(n))) continue;
        hasDeck[n] = true;
        SavedSlotDamage[n] = ReadSlotDeck(n, SavedSlotCards[n]);
    }
    if (f.SectionExists("Name"))
        for (i32 n = 1; n <= 6; ++n) SavedDeals.Name[n] = f.ReadString("Name", Key("Name", n), kNoCardsSaved);
    if (f.SectionExists("Deal"))
        for (i32 n = 1; n <= 6; ++n) SavedDeals.Dealer[n] = f.ReadInteger("Deal", Key("Dealer", n), -1);
    if (f.SectionExists("SvFocus")) SaveHdFocus = f.ReadInteger("SvFocus", "SaveHdFocus", 1);
    if (f.SectionExists("WnPos")) ReadWindowPlaces();
    if (f.SectionExists("Vuln"))
        for (i32 n = 1; n <= 6; ++n) {
            SavedDeals.VulNS[n] = f.ReadBool("Vuln", Key("VulNS", n), false);
            SavedDeals.VulEW[n] = f.ReadBool("Vuln", Key("VulEW", n), false);
        }
    if (f.SectionExists("PartScore"))
        for (i32 n = 1; n <= 6; ++n) {
            SavedDeals.SavedPartScoreNS[n] = f.ReadInteger("PartScore", Key("SavedPartScoreNS", n), 0);
            SavedDeals.SavedPartScoreEW[n] = f.ReadInteger("PartScore", Key("SavedPartScoreEW", n), 0);
        }
    // A slot that cannot stand for a deal offers no cards; what the file
    // holds of it stays there.
    for (i32 n = 1; n <= 6; ++n) {
        if (!hasDeck[n]) continue;
        if (SavedSlotDamage[n].empty()) SavedSlotDamage[n] = CheckSlotValues(n);
        if (!SavedSlotDamage[n].empty()) SavedSlotCards[n].fill(TCardRec{});
    }
}

void ReadWindowPlaces()
{
    const IniFile* f = IniFile1;
    auto read = [f](const char* key, int def) { return f ? f->ReadInteger("WnPos", key, def) : def; };
    TkReviewFormX = read("TkReviewFormX", 391);
    TkReviewFormY = read("TkReviewFormY", 156);
    ReviewBidX = read("ReviewBidX", 391);
    ReviewBidY = read("ReviewBidY", 276);
    ScoreX = read("ScoreX", 400);
    ScoreY = read("ScoreY", 59);
    RulesX = read("RulesX", 128);
    RulesY = read("RulesY", 85);
}

void WriteWindowPlaces()
{
    if (!IniFile1) return;
    IniFile1->WriteInteger("WnPos", "TkReviewFormX", TkReviewFormX);
    IniFile1->WriteInteger("WnPos", "TkReviewFormY", TkReviewFormY);
    IniFile1->WriteInteger("WnPos", "ReviewBidX", ReviewBidX);
    IniFile1->WriteInteger("WnPos", "ReviewBidY", ReviewBidY);
    IniFile1->WriteInteger("WnPos", "ScoreX", ScoreX);
    IniFile1->WriteInteger("WnPos", "ScoreY", ScoreY);
    IniFile1->WriteInteger("WnPos", "RulesX", RulesX);
    IniFile1->WriteInteger("WnPos", "RulesY", RulesY);
}

void SaveFocusSetting()
{
    if (!IniFile1) return;
    IniFile1->WriteInteger("SvFocus", "SaveHdFocus", SaveHdFocus);
    IniFile1->UpdateFile();
}

i32 PartScoreOfGameInProgress(i32 firstRow)
{
    const i32 game = (Game2F && Game3F) ? 3 : Game2F ? 2 : 1;
    const i32 row = firstRow + game - 1;
    RecomputeRowTotal(row);
    return RowTotal(row) < 100 ? RowTotal(row) : 0;
}

// ---------------------------------------------------------------- Save A Hand

SaveAHandForm::SaveAHandForm()
{
    Id = "SaveAHd";
    Caption = "Save A Hand:";
    Scale = ScaleByHeight();
    for (i32 k = 1; k <= 6; ++k) {
        // "&1" ... "&6", appended: GCC 12 at -O3 reports a false overlap
        // (-Wrestrict) for a literal plus a string.
        std::string caption = "&";
        caption += std::to_string(k);
        Add(ControlKind::RadioButton, kSaveRadios[k], caption, 1);
        FormControl& e = Add(ControlKind::Edit, kSaveEdits[k], "", 1);
        e.SameRow = true;
        e.MaxLength = 45;
    }
    Add(ControlKind::Button, "OKButton", "OK").Default = true;
    Add(ControlKind::Button, "CancelButton", "Cancel");
}

void SaveAHandForm::Refresh()
{
    LoadSettings();
    const int size = SlotFontSize();
    for (i32 k = 1; k <= 6; ++k) {
        FormControl& e = At(kSaveEdits[k]);
        e.Text = SavedDeals.Name[k].substr(0, 45);
        e.FontSize = size;
        e.FontFixed = true;
    }
    const i32 focus = SaveHdFocus >= 1 && SaveHdFocus <= 6 ? SaveHdFocus : 1;
    Focus.clear();
    SetFocus(kSaveEdits[focus]);
    ReadChosenSaveSlot();
}

void SaveAHandForm::OnShow() { Refresh(); }

void SaveAHandForm::OnEnter(const std::string& id)
{
    const i32 k = SaveRowOf(id);
    if (k == 0 || id != kSaveEdits[k]) return;
    At(id).Background = 0x00FFFF;
    SetChecked(kSaveRadios[k], true);
}

void SaveAHandForm::OnExit(const std::string& id)
{
    const i32 k = SaveRowOf(id);
    if (k != 0 && id == kSaveEdits[k]) At(id).Background = 0xFFFFFF;
}

void SaveAHandForm::ReadChosenSaveSlot()
{
    i32 k = 0;
    for (i32 n = 1; n <= 6 && k == 0; ++n)
        if (Checked(kSaveRadios[n])) k = n;
    if (k == 0) return;
    SaveHdSlot = k;
    SaveHdFocus = k;
    SetFocus(kSaveEdits[k]);
    SavedDeals.Name[k] = At(kSaveEdits[k]).Text.substr(0, 45);
}

void SaveAHandForm::StoreDealInSlot()
{
    const i32 k = SaveHdSlot;
    if (k < 1 || k > 6) return;
    SavedDeals.Dealer[k] = Auction.Dealer;
    SavedDeals.VulNS[k] = Auction.VulNS;
    SavedDeals.VulEW[k] = Auction.VulEW;
    SavedDeals.SavedPartScoreNS[k] = PartScoreOfGameInProgress(1);
    SavedDeals.SavedPartScoreEW[k] = PartScoreOfGameInProgress(4);
    for (i32 i = 1; i <= 52; ++i) {
        SavedDeals.DealCards[i] = TCardRec{};
        SavedDeals.DealCards[i].Rank = Deck[i].Rank;
        SavedDeals.DealCards[i].Suit = Deck[i].Suit;
    }
    SaveSetting();
    Close();
}

void SaveAHandForm::OnClick(const std::string& id)
{
    if (const i32 k = SaveRowOf(id); k != 0 && id == kSaveRadios[k]) {
        SetFocus(kSaveEdits[k]);
        return;
    }
    if (id == "OKButton") {
        ReadChosenSaveSlot();
        const i32 k = SaveHdSlot;
        if (k < 1 || k > 6) return;
        if (SavedDeals.Name[k] == kNoCardsSaved) {
            ScaledMessageDlg("  You may not save a hand with the title: \"No Cards Are Saved.\"  Please select another "
                             "name.",
                             DlgType::Warning, mbOK);
            Refresh();
            return;
        }
        if (IniFile1 && IniFile1->SectionExists(SlotSection(k)) &&
            ScaledMessageDlg("  Are you sure you want to erase the currently saved hand and replace it with your new "
                             "choice?",
                             DlgType::Confirmation, mbYes | mbNo) != mrYes)
            return;
        StoreDealInSlot();
    } else if (id == "CancelButton") {
        ReadChosenSaveSlot();
        const i32 k = SaveHdSlot;
        // A title typed for a slot is kept, alone, when the window closes.
        if (k >= 1 && k <= 6 && SavedDeals.Name[k] != kNoCardsSaved) {
            SaveHdSlot = -k;
            PrefsDirty = 1;
        }
        Close();
    }
}

bool SaveAHandForm::OnCloseQuery()
{
    // The window has no close box of its own: closing it is its Cancel.
    OnClick("CancelButton");
    return true;
}

void SaveHand1Click()
{
    ReplayBoardF = false;
    SaveAHandForm form;
    Plat().ShowForm(form);
    RepaintFromBackBuffer();
    if (SaveHdSlot < 0 && SaveHdSlot >= -6 && IniFile1) {
        const i32 k = -SaveHdSlot;
        IniFile1->WriteString("Name", Key("Name", k), SavedDeals.Name[k]);
        if (!IniFile1->UpdateFile())
            ScaledMessageDlg("The title could not be saved: the preferences file \"" + IniFile1->Path() +
                                 "\" could not be written.",
                             DlgType::Warning, mbOK);
    }
}

// ---------------------------------------------------------------- Saved Hands

SavedHandsForm::SavedHandsForm()
{
    Id = "SavedHd";
    Scale = ScaleByHeight();
    for (i32 k = 1; k <= 6; ++k) {
        FormControl& r = Add(ControlKind::RadioButton, ChooserButton(k), kNoCardsSaved, 1);
        r.Bold = true;
    }
    Add(ControlKind::Button, "OKButton", "OK").Default = true;
    Add(ControlKind::Button, "CancelButton", "Cancel");
}

void SavedHandsForm::OnShow()
{
    backup_.Dealer = Auction.Dealer;
    backup_.Deck = Deck;
    backup_.VulEW = Auction.VulEW;
    backup_.VulNS = Auction.VulNS;
    backup_.FirstGameNS = BelowLine[1][kRowTotal];
    backup_.FirstGameEW = BelowLine[4][kRowTotal];
    LoadSettings();
    const int size = SlotFontSize();
    for (i32 k = 1; k <= 6; ++k) {
        FormControl& r = At(ChooserButton(k));
        r.Caption = SavedDeals.Name[k].empty() ? kNoCardsSaved : SavedDeals.Name[k];
        r.FontSize = size;
        r.FontFixed = true;
    }
    if (SaveHdFocus < 1 || SaveHdFocus > 6) SaveHdFocus = 1;
    SetChecked(ChooserButton(SaveHdFocus), true);
}

void SavedHandsForm::SelectSlot(i32 k)
{
    Auction.Dealer = SavedDeals.Dealer[k];
    Deck = SavedSlotCards[k];
    Auction.VulEW = SavedDeals.VulEW[k];
    Auction.VulNS = SavedDeals.VulNS[k];
    for (i32 n = 1; n <= 6; ++n) {
        FormControl& r = At(ChooserButton(n));
        r.TextColour = n == k ? 0x000080 : 0x008000;
        r.Background = n == k ? 0x00FFFF : 0x808080;
    }
    SaveHdFocus = k;
    BelowLine[1][kRowTotal] = SavedDeals.SavedPartScoreNS[k];
    BelowLine[4][kRowTotal] = SavedDeals.SavedPartScoreEW[k];
}

void SavedHandsForm::RestoreBackup()
{
    Auction.Dealer = backup_.Dealer;
    Deck = backup_.Deck;
    Auction.VulEW = backup_.VulEW;
    Auction.VulNS = backup_.VulNS;
    BelowLine[1][kRowTotal] = backup_.FirstGameNS;
    BelowLine[4][kRowTotal] = backup_.FirstGameEW;
}

void SavedHandsForm::OnClick(const std::string& id)
{
    for (i32 k = 1; k <= 6; ++k)
        if (id == ChooserButton(k)) {
            SelectSlot(k);
            return;
        }
    if (id == "OKButton") {
        if (ReverseHandsMode == 1) std::swap(Auction.VulNS, Auction.VulEW);
        const i32 k = SaveHdFocus;
        if (k >= 1 && k <= 6 && !SavedSlotDamage[k].empty()) {
            Plat().MessageBeep(0);
            ScaledMessageDlg("The hand saved as \"" + SavedDeals.Name[k] + "\" cannot be replayed: " +
                                 SavedSlotDamage[k] +
                                 ".  The preferences file keeps it as it is; saving another hand in its place "
                                 "replaces it.",
                             DlgType::Warning, mbOK);
            RestoreBackup();
            Close();
            return;
        }
        if (Deck[1].Rank == 0) {
            Plat().MessageBeep(0);
            ScaledMessageDlg("Hi Bridge Buddy, there are no cards saved here.", DlgType::Warning, mbOK);
            RestoreBackup();
            Close();
            return;
        }
        Close();
        Plat().SetCursorShape(CursorShape::Wait);
        ReplayBoardF = true;
        QuitDealF = true;
        QuitAuctionF = true;
        SkipCallCheckF = true;
        SameDealerF = false;
        HumanCallDoneF = false;
    } else if (id == "CancelButton") {
        RestoreBackup();
        Close();
    }
}

bool SavedHandsForm::OnCloseQuery()
{
    RestoreBackup();
    return true;
}

void ReplaySavedHand3Click()
{
    SavedHandsForm form;
    Plat().ShowForm(form);
    Plat().WakeWaitLoop();
}

} // namespace kestrix
