// Whether dummy's own winners, counted suit by suit, make the contract.
#pragma once

namespace kestrix {

bool DummyWinnersMakeContract();

} // namespace kestrix
