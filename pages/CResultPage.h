#pragma once

#include <optional>
#include <string>

#include "decode/BitSource.h"
#include "decode/Payload.h"
#include "framework/CDialog.h"
#include "report/DecodedMessage.h"

// What every result page shares: it shows its part of a decoded message,
// tells from which bits each value was read, and keeps its check boxes as
// indicators that a click cannot change.
class CResultPage : public CDialog {
public:
    CResultPage(int templateId, CDialog* parent);
    ~CResultPage() override;

    // Takes this page's part of `message` and writes it to the controls.
    virtual void Show(const DecodedMessage& message) = 0;

    // The bits control `id` shows a value of, for the message on show;
    // empty before a decode and for a control that shows no decoded value.
    BitSource SourceOf(int id) const;
    std::string OnNeedToolTipText(int id) const override;

protected:
    // The bits control `id` shows a value of, read from `payload`.
    virtual BitSource SourceIn(const Payload& payload, int id) const = 0;
    // From now on the page's values are those of `payload`.
    void SetShownPayload(const Payload& payload) { m_shownPayload = payload; }
    // A click on an indicator is undone by writing the check boxes again.
    void RestoreChecks(unsigned id);

private:
    // The payload whose values the page shows; none before a decode.
    std::optional<Payload> m_shownPayload;
};
