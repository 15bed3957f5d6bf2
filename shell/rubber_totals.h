// Special Features, Score, Cumulative Score: the rubbers each side has won
// in this run and over all runs, with a ReSet of the cumulative counts.
#pragma once

#include "platform/forms.h"

namespace kestrix {

// The window as the command shows it (WE is North-South, THEY East-West).
class PostWinsForm : public Form {
public:
    PostWinsForm();

protected:
    void OnShow() override;
    void OnClick(const std::string& id) override;
};

// The menu command: the window, modal.
void CummulativeScore6Click();

} // namespace kestrix
