/*
 * Builds an empty dialog of fixed size and ends its modal loop from a callback queued beforehand.
 */
#include "framework/testing/BareWindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include "framework/detail/Application.h"
#include "framework/detail/DialogFont.h"
#include "framework/DialogTemplateRegistry.h"

bool RunBareWindowOnce(int templateId) {
    const DialogTemplate* dialogTemplate = DialogTemplateRegistry::Find(templateId);
    if (dialogTemplate == nullptr || !Application::Exists()) return false;
    QDialog window;
    window.setFont(DialogFont::FromTemplate(dialogTemplate->fontName, dialogTemplate->fontPointSize));
    // The units are measured from the window's font, so the font has to be set first.
    const DialogUnits::PixelRect rect = DialogFont::UnitsOf(window.font()).ToPixels(dialogTemplate->rect);
    window.setFixedSize(rect.width, rect.height);
    // Queued before exec(), which blocks; the timer fires inside the dialog's own loop, once the
    // window can be exposed.
    QTimer::singleShot(0, &window, [&window] {
        (void)QTest::qWaitForWindowExposed(&window);
        for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
        window.done(0);
    });
    window.exec();
    return true;
}
