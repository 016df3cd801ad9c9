#pragma once

class CDialog;

// The direction and the progress of one exchange between a dialog's fields
// and its controls.
class CDataExchange {
public:
    // Thrown by Fail; UpdateData catches it and reports failure.
    struct Failure {};

    CDataExchange(CDialog* dialog, bool saveAndValidate);

    // Registers the control that the next routine exchanges.
    void PrepareCtrl(int id);
    void PrepareEditCtrl(int id);

    // Abandons the exchange. When reading, the focus first goes back to the
    // control registered last, with its whole text selected if it is an edit.
    [[noreturn]] void Fail();

    const bool m_bSaveAndValidate;  // true: controls to fields
    CDialog* const m_pDlgWnd;
    int m_idLastControl;
    bool m_bEditLastControl;
};
