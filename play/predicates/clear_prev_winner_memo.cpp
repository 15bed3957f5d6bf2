#include "play/predicates/clear_prev_winner_memo.h"

#include "play/predicates/predicates.h"

namespace kestrix {

void ClearPrevWinnerMemo() { PrevWinnerMemo = TWinnerMemoRec{}; }

} // namespace kestrix
