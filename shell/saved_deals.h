// Saved deals and window positions, kept in the preferences file beside
// the options: the 52 cards of each of six slots in its own section
// ("SavedHd1".."SavedHd6", keys "CardNums"+i and "CardSuits"+i), the
// dealer, title, vulnerability and part scores of all slots in the shared
// sections "Deal", "Name", "Vuln" and "PartScore" (keys ending in the slot
// number), the slot that had the focus last ("SvFocus") and the places of
// the floating windows ("WnPos"). Also the Save A Hand window (File menu)
// and the Saved Hands chooser (The Play, Replay Saved Hand).
//
// A slot whose cards, dealer or part scores on file cannot stand for a deal
// (a key missing or out of range, a deck that is not 52 different cards)
// reads as damaged: choosing it says so and changes nothing, and the file
// keeps it as it is until the user saves another deal over it.
#pragma once

#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "platform/forms.h"

namespace kestrix {

// A slot's title when it has none.
inline constexpr const char* kNoCardsSaved = "No Cards Are Saved.";

struct TSavedDealsRec {
    Arr<i32, 1, 6> Dealer{};
    Arr<std::string, 1, 6> Name{};
    Arr<TCardRec, 1, 52> DealCards{};  // the deck being written; rank and suit are stored
    Arr<bool, 1, 6> VulNS{}, VulEW{};
    Arr<i32, 1, 6> SavedPartScoreNS{}, SavedPartScoreEW{};
};

extern TSavedDealsRec SavedDeals;
// The six slots' decks as last read (rank and suit only).
extern Arr<Arr<TCardRec, 1, 52>, 1, 6> SavedSlotCards;
// Why a slot read as damaged (empty: it is sound or was never saved).
extern Arr<std::string, 1, 6> SavedSlotDamage;
extern i32 SaveHdFocus;  // the slot with the focus when either window opens (1..6)
// SaveHdSlot (core/play_state.h): the slot SaveSetting writes; minus the
// slot: only its title.
// The Rules & Stuff window's place (section "WnPos", keys "RulesX" and
// "RulesY"; defaults 128 and 85).
extern int RulesX, RulesY;

// Writes slot SaveHdSlot (1..6): its deck from SavedDeals.DealCards, then
// its dealer, SaveHdFocus, part scores, title and vulnerability; flushes the
// file. False, with a message, when the file could not be written.
bool SaveSetting();
// Reads what the file holds of the slots, SaveHdFocus and the window places,
// each section only when it exists.
void LoadSettings();
// The eight window places of section "WnPos" (a missing key reads as its
// default), and their writing without a flush.
void ReadWindowPlaces();
void WriteWindowPlaces();
// Writes SaveHdFocus (the main window's end).
void SaveFocusSetting();
// The part score of the game in progress for a side's first below-line row
// (1 North-South, 4 East-West): the row total, or 0 when it is a game.
i32 PartScoreOfGameInProgress(i32 firstRow);

// File, Save A Hand.
void SaveHand1Click();
// The Play, Replay Saved Hand.
void ReplaySavedHand3Click();

class SaveAHandForm : public Form {
public:
    SaveAHandForm();

protected:
    void OnShow() override;
    void OnClick(const std::string& id) override;
    void OnEnter(const std::string& id) override;
    void OnExit(const std::string& id) override;
    bool OnCloseQuery() override;

private:
    void Refresh();
    void ReadChosenSaveSlot();
    void StoreDealInSlot();
};

class SavedHandsForm : public Form {
public:
    SavedHandsForm();

protected:
    void OnShow() override;
    void OnClick(const std::string& id) override;
    bool OnCloseQuery() override;

private:
    void SelectSlot(i32 slot);
    void RestoreBackup();

    struct Backup {
        i32 Dealer = 0;
        Arr<TCardRec, 1, 52> Deck{};
        bool VulNS = false, VulEW = false;
        i32 FirstGameNS = 0, FirstGameEW = 0;
    } backup_;
};

} // namespace kestrix
