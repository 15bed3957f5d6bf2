#include "shell/window_places.h"

#include "core/state.h"
#include "shell/prefs_file.h"
#include "ui/review_bid_window.h"
#include "ui/score_window.h"

namespace kestrix {

void LoadScoreWindowPos()
{
    if (!IniFile1) return;
    ScoreX = IniFile1->ReadInteger("WnPos", "ScoreX", 400);
    ScoreY = IniFile1->ReadInteger("WnPos", "ScoreY", 59);
}

void SaveScoreWindowPos(int x, int y)
{
    NoteScoreWindowPos(x, y);
    if (!IniFile1) return;
    IniFile1->WriteInteger("WnPos", "ScoreX", x);
    IniFile1->WriteInteger("WnPos", "ScoreY", y);
    IniFile1->UpdateFile();
}

void ScoreWindowClosed(int x, int y)
{
    SaveScoreWindowPos(x, y);
    HumanBid.Level = ' ';
    HumanBid.Strain = ' ';
}

void LoadReviewBidPos()
{
    if (!IniFile1) return;
    ReviewBidX = IniFile1->ReadInteger("WnPos", "ReviewBidX", 391);
    ReviewBidY = IniFile1->ReadInteger("WnPos", "ReviewBidY", 276);
}

void SaveReviewBidPos(int x, int y)
{
    ReviewBidX = x, ReviewBidY = y;
    if (!IniFile1) return;
    IniFile1->WriteInteger("WnPos", "ReviewBidX", x);
    IniFile1->WriteInteger("WnPos", "ReviewBidY", y);
    IniFile1->UpdateFile();
}

} // namespace kestrix
