#include "platform/qt/PlatformLook.h"

#include "platform/GdiObjects.h"
#include "platform/qt/DcSurface.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

class LayerStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // The highlight stops on grayed items, which cannot be chosen.
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // A highlighted grayed item shows the highlight bar with its gray text, so that
        // the keyboard user sees where the highlight is.
        if (element == CE_MenuItem && (option->state & State_Selected) &&
            !(option->state & State_Enabled)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                painter->fillRect(item->rect,
                                  item->palette.brush(QPalette::Active, QPalette::Highlight));
                QStyleOptionMenuItem plain = *item;
                plain.state &= ~State_Selected;
                QProxyStyle::drawControl(element, &plain, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

QFont systemFont() {
    LogFont logFont;
    logFont.lfHeight = -((8 * 96 + 36) / 72); // 8 points on a screen of 96 dots per inch
    logFont.lfWeight = FW_NORMAL;
    logFont.lfFaceName = "MS Sans Serif";
    const Font font(logFont);
    return resolvedFont(font).font;
}

} // namespace

void ensurePlatformLook() {
    static bool done = false;
    if (done || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    done = true;
    QApplication::setStyle(new LayerStyle);
    QApplication::setFont(systemFont());
}
