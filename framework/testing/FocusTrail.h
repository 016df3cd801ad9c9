#pragma once

#include <memory>
#include <string>
#include <vector>

class CDialog;

// Notes the text of chosen edits of a dialog at the moment each loses the
// focus, before the dialog itself hears of it: what the operator left in the
// edit, whatever the dialog then does with it. For window tests.
class FocusTrail {
public:
    struct Departure {
        int id;
        std::string text;
    };

    FocusTrail(const CDialog& dialog, std::vector<int> ids);
    ~FocusTrail();
    FocusTrail(const FocusTrail&) = delete;
    FocusTrail& operator=(const FocusTrail&) = delete;

    // The departures since the last call, oldest first.
    std::vector<Departure> Take();

private:
    class Filter;
    std::unique_ptr<Filter> m_filter;
};
