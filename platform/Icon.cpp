/*
 * Keeps XPM drawings in a table by name and turns them into Qt icons late: registering stores only
 * the pointer, LoadIcon makes the Icon on the first request, and qtIcon makes the picture once the
 * application exists.
 */
#include "platform/Icon.h"

#include "platform/WindowImpl.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <map>

struct IconData {
    const char* const* xpm = nullptr;
    QIcon icon;
};

Icon::Icon(const char* const* xpm, std::string name)
    : name_(std::move(name)), data_(std::make_unique<IconData>()) {
    data_->xpm = xpm;
}

Icon::~Icon() = default;

QIcon qtIcon(const Icon& icon) {
    // Pixmaps need the application, so the picture is made when first shown.
    IconData& data = const_cast<IconData&>(icon.data());
    if (data.icon.isNull() && data.xpm && qApp)
        data.icon = QIcon(QPixmap(data.xpm));
    return data.icon;
}

namespace {
struct IconResource {
    const char* const* xpm;
    std::unique_ptr<Icon> icon;
};
// Built on first use, so registerIcon also works while other static objects are still being
// constructed.
std::map<std::string, IconResource>& icons() {
    static std::map<std::string, IconResource> map;
    return map;
}
} // namespace

void registerIcon(const char* name, const char* const* xpm) {
    // Registering a name again replaces the entry and the Icon made from it.
    if (name && xpm)
        icons()[name] = IconResource{xpm, nullptr};
}

const Icon* LoadIcon(const char* name) {
    if (!name)
        return nullptr;
    auto it = icons().find(name);
    if (it == icons().end())
        return nullptr;
    if (!it->second.icon)
        it->second.icon = std::make_unique<Icon>(it->second.xpm, name);
    return it->second.icon.get();
}
