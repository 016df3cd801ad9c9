#include "framework/testing/FocusTrail.h"

#include <QApplication>
#include <QFocusEvent>
#include <QObject>
#include <QWidget>

#include "framework/MessageBox.h"
#include "framework/detail/CDialogAccess.h"
#include "framework/detail/ControlText.h"
#include "framework/detail/DialogImpl.h"

class FocusTrail::Filter : public QObject {
public:
    Filter(const CDialog& dialog, std::vector<int> ids) : m_dialog(dialog), m_ids(std::move(ids)) {}

    std::vector<Departure> departures;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusOut) return false;
        // A popup or menu takes the keyboard for a moment; the edit keeps the focus.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason) return false;
        // A message box takes the focus for a moment and gives it back; the
        // dialog is not told, and the operator has not left the edit.
        if (IsMessageBoxOpen()) return false;
        const CDialogImpl* impl = CDialogAccess::ImplOf(m_dialog);
        if (impl == nullptr) return false;
        for (const int id : m_ids) {
            QWidget* control = impl->Control(id);
            if (control != nullptr && control == watched)
                departures.push_back({id, ControlText::Text(control).toStdString()});
        }
        return false;
    }

private:
    const CDialog& m_dialog;
    std::vector<int> m_ids;
};

FocusTrail::FocusTrail(const CDialog& dialog, std::vector<int> ids)
    : m_filter(std::make_unique<Filter>(dialog, std::move(ids))) {
    QApplication::instance()->installEventFilter(m_filter.get());
}

FocusTrail::~FocusTrail() {
    if (QCoreApplication* application = QApplication::instance()) application->removeEventFilter(m_filter.get());
}

std::vector<FocusTrail::Departure> FocusTrail::Take() {
    return std::exchange(m_filter->departures, {});
}
