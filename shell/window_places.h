// Where the score and auction-review windows stand, kept in the "WnPos"
// section of the preferences file ("ScoreX", "ScoreY", "ReviewBidX",
// "ReviewBidY").
#pragma once

namespace kestrix {

// Reads the score window's place (defaults 400, 59).
void LoadScoreWindowPos();
// Notes the place and writes it to the file.
void SaveScoreWindowPos(int x, int y);
// The window closed: its place is written and the user's pending call
// cleared.
void ScoreWindowClosed(int x, int y);
// Reads and writes the review window's place (defaults 391, 276).
void LoadReviewBidPos();
void SaveReviewBidPos(int x, int y);

} // namespace kestrix
