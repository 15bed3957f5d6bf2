#include "play/predicates/winner_memo.h"

#include "play/predicates/predicates.h"

namespace kestrix {

void ClearWinnerMemo() { WinnerMemo = TWinnerMemoRec{}; }

void ClearPrevWinnerMemo() { PrevWinnerMemo = TWinnerMemoRec{}; }

} // namespace kestrix
