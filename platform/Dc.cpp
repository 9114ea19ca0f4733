#include "platform/Dc.h"

#include "platform/qt/AnsiText.h"
#include "platform/qt/DcSurface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

DcSurface::~DcSurface() = default;
Bitmap* DcSurface::select(Bitmap*) {
    return nullptr;
}

MemorySurface::MemorySurface() : own_(1, 1) {}

QImage* MemorySurface::image() {
    return selected_ ? &selected_->image() : &own_.image();
}

Bitmap* MemorySurface::select(Bitmap* bitmap) {
    Bitmap* previous = selected_ ? selected_ : &own_;
    selected_ = (bitmap == &own_) ? nullptr : bitmap;
    return previous;
}

namespace {

std::uint32_t toPixel(ColorRef c) {
    return 0xFF000000u | qRgb(redOf(c), greenOf(c), blueOf(c));
}

ColorRef fromPixel(std::uint32_t p) {
    return rgb(qRed(p), qGreen(p), qBlue(p));
}

// The sixteen mix modes on 24-bit pixels: d is the screen, p the pen.
std::uint32_t mix(int rop, std::uint32_t d, std::uint32_t p) {
    constexpr std::uint32_t all = 0x00FFFFFF;
    d &= all;
    p &= all;
    std::uint32_t r = p;
    switch (rop) {
    case R2_BLACK:
        r = 0;
        break;
    case R2_NOTMERGEPEN:
        r = ~(d | p);
        break;
    case R2_MASKNOTPEN:
        r = d & ~p;
        break;
    case R2_NOTCOPYPEN:
        r = ~p;
        break;
    case R2_MASKPENNOT:
        r = p & ~d;
        break;
    case R2_NOT:
        r = ~d;
        break;
    case R2_XORPEN:
        r = d ^ p;
        break;
    case R2_NOTMASKPEN:
        r = ~(d & p);
        break;
    case R2_MASKPEN:
        r = d & p;
        break;
    case R2_NOTXORPEN:
        r = ~(d ^ p);
        break;
    case R2_NOP:
        r = d;
        break;
    case R2_MERGENOTPEN:
        r = d | ~p;
        break;
    case R2_COPYPEN:
        r = p;
        break;
    case R2_MERGEPENNOT:
        r = p | ~d;
        break;
    case R2_MERGEPEN:
        r = d | p;
        break;
    case R2_WHITE:
        r = all;
        break;
    default:
        break;
    }
    return 0xFF000000u | (r & all);
}

// Cosmetic pen patterns: alternating runs of drawn and gap pixels.
std::span<const int> stylePattern(int style) {
    static constexpr std::array<int, 2> dash{18, 6};
    static constexpr std::array<int, 2> dot{3, 3};
    static constexpr std::array<int, 4> dashDot{9, 6, 3, 6};
    static constexpr std::array<int, 6> dashDotDot{9, 3, 3, 3, 3, 3};
    switch (style) {
    case PS_DASH:
        return dash;
    case PS_DOT:
        return dot;
    case PS_DASHDOT:
        return dashDot;
    case PS_DASHDOTDOT:
        return dashDotDot;
    default:
        return {};
    }
}

bool styleDrawsAt(std::span<const int> pattern, int index) {
    if (pattern.empty())
        return true;
    int cycle = 0;
    for (int run : pattern)
        cycle += run;
    int at = index % cycle;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (at < pattern[i])
            return i % 2 == 0;
        at -= pattern[i];
    }
    return true;
}

// What a drawing operation covers, so that every pixel is mixed once however the
// shapes overlap.
class Coverage {
public:
    enum Kind : std::uint8_t { None, GapPixel, PenPixel };

    explicit Coverage(const QRect& bounds)
        : bounds_(bounds), kinds_(static_cast<std::size_t>(std::max(0, bounds.width())) *
                                      static_cast<std::size_t>(std::max(0, bounds.height())),
                                  None) {}

    void set(int x, int y, Kind kind) {
        if (!bounds_.contains(x, y))
            return;
        auto& k = kinds_[index(x, y)];
        // A drawn pixel wins over a gap where the outline meets itself.
        if (kind > k)
            k = kind;
    }
    Kind at(int x, int y) const { return static_cast<Kind>(kinds_[index(x, y)]); }
    const QRect& bounds() const { return bounds_; }

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y - bounds_.top()) *
                   static_cast<std::size_t>(bounds_.width()) +
               static_cast<std::size_t>(x - bounds_.left());
    }
    QRect bounds_;
    std::vector<std::uint8_t> kinds_;
};

// Bresenham from (x0, y0) towards (x1, y1), the end point left out.
template <class F> int walkLine(int x0, int y0, int x1, int y1, F&& plot) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    int n = 0;
    while (x0 != x1 || y0 != y1) {
        plot(x0, y0, n++);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    return n;
}

class Target {
public:
    explicit Target(DcState& state) : state_(state), image_(state.surface->image()) {
        if (image_) {
            clip_ = image_->rect();
            if (state.clip)
                clip_ &= QRect(state.clip->left, state.clip->top, state.clip->width(),
                               state.clip->height());
        }
    }
    ~Target() {
        if (image_ && !dirty_.isEmpty())
            state_.surface->changed(dirty_);
    }

    bool valid() const { return image_ && !clip_.isEmpty(); }
    QImage& image() { return *image_; }
    const QRect& clip() const { return clip_; }
    void touched(const QRect& r) { dirty_ |= r & clip_; }

    void put(int x, int y, std::uint32_t pixel) {
        if (!clip_.contains(x, y))
            return;
        reinterpret_cast<std::uint32_t*>(image_->scanLine(y))[x] = pixel;
        touched(QRect(x, y, 1, 1));
    }
    std::uint32_t get(int x, int y) const {
        return reinterpret_cast<const std::uint32_t*>(image_->constScanLine(y))[x];
    }

    void apply(const Coverage& coverage, ColorRef pen, ColorRef gap, bool drawGaps, int rop) {
        const QRect area = coverage.bounds() & clip_;
        if (area.isEmpty())
            return;
        const std::uint32_t penPixel = toPixel(pen);
        const std::uint32_t gapPixel = toPixel(gap);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            auto* line = reinterpret_cast<std::uint32_t*>(image_->scanLine(y));
            for (int x = area.left(); x <= area.right(); ++x) {
                const auto kind = coverage.at(x, y);
                if (kind == Coverage::PenPixel)
                    line[x] = mix(rop, line[x], penPixel);
                else if (kind == Coverage::GapPixel && drawGaps)
                    line[x] = mix(rop, line[x], gapPixel);
            }
        }
        touched(area);
    }

    // Fills a rectangle, mixing with the mix mode.
    void mixFill(const QRect& r, ColorRef color, int rop) {
        const QRect area = r & clip_;
        if (area.isEmpty())
            return;
        if (rop == R2_COPYPEN) {
            fill(area, color);
            return;
        }
        const std::uint32_t pixel = toPixel(color);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            auto* line = reinterpret_cast<std::uint32_t*>(image_->scanLine(y));
            for (int x = area.left(); x <= area.right(); ++x)
                line[x] = mix(rop, line[x], pixel);
        }
        touched(area);
    }

    void fill(const QRect& r, ColorRef color) {
        const QRect area = r & clip_;
        if (area.isEmpty())
            return;
        const std::uint32_t pixel = toPixel(color);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            auto* line = reinterpret_cast<std::uint32_t*>(image_->scanLine(y));
            std::fill(line + area.left(), line + area.right() + 1, pixel);
        }
        touched(area);
    }

private:
    DcState& state_;
    QImage* image_;
    QRect clip_;
    QRect dirty_;
};

Pen* currentPen(DcState& s) {
    return s.pen ? s.pen : GetStockPen(BLACK_PEN);
}
Brush* currentBrush(DcState& s) {
    return s.brush ? s.brush : GetStockBrush(WHITE_BRUSH);
}
Font* currentFont(DcState& s) {
    return s.font ? s.font : GetStockFont(SYSTEM_FONT);
}

// Adds a line in the pen to the coverage; returns the number of pattern steps used.
int coverLine(Coverage& coverage, const Pen& pen, int styleOffset, int x0, int y0, int x1, int y1) {
    if (pen.width() <= 1) {
        const auto pattern = stylePattern(pen.style());
        return walkLine(x0, y0, x1, y1, [&](int x, int y, int n) {
            coverage.set(x, y,
                         styleDrawsAt(pattern, styleOffset + n) ? Coverage::PenPixel
                                                                : Coverage::GapPixel);
        });
    }
    // A wide pen is solid with round ends: a disc around every point, the end
    // point included.
    const int w = pen.width();
    const double r = w / 2.0;
    auto stamp = [&](int cx, int cy) {
        const int reach = w / 2;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (dx * dx + dy * dy <= r * r + 0.5)
                    coverage.set(cx + dx, cy + dy, Coverage::PenPixel);
    };
    walkLine(x0, y0, x1, y1, [&](int x, int y, int) { stamp(x, y); });
    stamp(x1, y1);
    return 0;
}

QRect lineBounds(int x0, int y0, int x1, int y1, int width) {
    const int reach = width / 2 + 1;
    return QRect(QPoint(std::min(x0, x1) - reach, std::min(y0, y1) - reach),
                 QPoint(std::max(x0, x1) + reach, std::max(y0, y1) + reach));
}

} // namespace

Dc::Dc() : Dc(std::make_shared<MemorySurface>()) {}

Dc::Dc(std::shared_ptr<DcSurface> surface) : state_(std::make_unique<DcState>()) {
    state_->surface = std::move(surface);
}

Dc::Dc(Dc&&) noexcept = default;
Dc& Dc::operator=(Dc&&) noexcept = default;
Dc::~Dc() = default;

Rect Dc::clipRect() const {
    QImage* image = state_->surface->image();
    Rect r = image ? Rect{0, 0, image->width(), image->height()} : Rect{};
    if (state_->clip)
        r = r.intersected(*state_->clip);
    return r;
}

Dc CreateCompatibleDC(Dc*) {
    return Dc();
}

Bitmap* CreateCompatibleBitmap(Dc&, int width, int height) {
    return new Bitmap(width, height);
}

Pen* SelectObject(Dc& dc, Pen* pen) {
    Pen* previous = currentPen(dc.state());
    if (pen)
        dc.state().pen = pen;
    return previous;
}

Brush* SelectObject(Dc& dc, Brush* brush) {
    Brush* previous = currentBrush(dc.state());
    if (brush)
        dc.state().brush = brush;
    return previous;
}

Font* SelectObject(Dc& dc, Font* font) {
    Font* previous = currentFont(dc.state());
    if (font)
        dc.state().font = font;
    return previous;
}

Bitmap* SelectObject(Dc& dc, Bitmap* bitmap) {
    if (!bitmap)
        return nullptr;
    return dc.state().surface->select(bitmap);
}

ColorRef SetBkColor(Dc& dc, ColorRef color) {
    return std::exchange(dc.state().bkColor, color);
}
ColorRef SetTextColor(Dc& dc, ColorRef color) {
    return std::exchange(dc.state().textColor, color);
}
int SetBkMode(Dc& dc, int mode) {
    return std::exchange(dc.state().bkMode, mode);
}
int SetROP2(Dc& dc, int mode) {
    if (mode < R2_BLACK || mode > R2_WHITE)
        return 0;
    return std::exchange(dc.state().rop2, mode);
}
int GetROP2(Dc& dc) {
    return dc.state().rop2;
}

Point MoveTo(Dc& dc, int x, int y) {
    dc.state().styleOffset = 0;
    return std::exchange(dc.state().position, Point{x, y});
}

void LineTo(Dc& dc, int x, int y) {
    DcState& s = dc.state();
    const Point from = std::exchange(s.position, Point{x, y});
    Pen* pen = currentPen(s);
    if (pen->style() == PS_NULL)
        return;
    Target target(s);
    if (!target.valid())
        return;
    Coverage coverage(lineBounds(from.x, from.y, x, y, pen->width()));
    s.styleOffset += coverLine(coverage, *pen, s.styleOffset, from.x, from.y, x, y);
    target.apply(coverage, pen->color(), s.bkColor, s.bkMode == OPAQUE, s.rop2);
}

void Rectangle(Dc& dc, int left, int top, int right, int bottom) {
    DcState& s = dc.state();
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    Target target(s);
    if (!target.valid() || right <= left || bottom <= top)
        return;
    Pen* pen = currentPen(s);
    Brush* brush = currentBrush(s);
    if (pen->style() == PS_NULL) {
        // Without an outline the inside loses the right column and bottom row.
        if (!brush->isNull())
            target.mixFill(QRect(QPoint(left, top), QPoint(right - 2, bottom - 2)), brush->color(),
                           s.rop2);
        return;
    }
    // The inside first, then the outline around it; a wide pen reaches inside by half
    // its width, and the inside starts beyond that so no pixel is mixed twice.
    const int inner = pen->width() / 2 + 1;
    if (!brush->isNull())
        target.mixFill(
            QRect(QPoint(left + inner, top + inner), QPoint(right - 1 - inner, bottom - 1 - inner)),
            brush->color(), s.rop2);
    const int reach = pen->width() / 2 + 1;
    Coverage coverage(
        QRect(QPoint(left - reach, top - reach), QPoint(right + reach, bottom + reach)));
    const std::array<Point, 5> path{Point{left, top}, Point{right - 1, top},
                                    Point{right - 1, bottom - 1}, Point{left, bottom - 1},
                                    Point{left, top}};
    int offset = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        offset +=
            coverLine(coverage, *pen, offset, path[i].x, path[i].y, path[i + 1].x, path[i + 1].y);
    // A rectangle one pixel wide or high has no closing segment of its own.
    if (right - left == 1 || bottom - top == 1)
        coverage.set(right - 1, bottom - 1, Coverage::PenPixel);
    target.apply(coverage, pen->color(), s.bkColor, s.bkMode == OPAQUE, s.rop2);
}

void FillRect(Dc& dc, const Rect& rect, Brush* brush) {
    if (!brush || brush->isNull() || rect.isEmpty())
        return;
    Target target(dc.state());
    if (target.valid())
        target.fill(QRect(rect.left, rect.top, rect.width(), rect.height()), brush->color());
}

ColorRef GetPixel(Dc& dc, int x, int y) {
    QImage* image = dc.state().surface->image();
    if (!image || !image->rect().contains(x, y) || !dc.clipRect().contains({x, y}))
        return 0xFFFFFFFF;
    return fromPixel(image->pixel(x, y));
}

void SetPixel(Dc& dc, int x, int y, ColorRef color) {
    Target target(dc.state());
    if (target.valid())
        target.put(x, y, toPixel(color));
}

namespace {

struct TextLine {
    QString text;
    int underline = -1; // index of the character a "&" marked
};

TextLine stripPrefix(const QString& text, bool noPrefix) {
    TextLine line;
    if (noPrefix) {
        line.text = text;
        return line;
    }
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&' && line.underline < 0)
                line.underline = static_cast<int>(line.text.size());
        } else if (text[i] == '&') {
            continue;
        }
        line.text += text[i];
    }
    return line;
}

QStringList splitLines(const QString& text) {
    QString t = text;
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    return t.split('\n');
}

QStringList wrapLine(const QString& line, const QFontMetrics& fm, int width) {
    QStringList out;
    QString current;
    const QStringList words = line.split(' ');
    for (int i = 0; i < words.size(); ++i) {
        const QString candidate = current.isEmpty() && i == 0 ? words[i] : current + ' ' + words[i];
        if (!current.isEmpty() && fm.horizontalAdvance(candidate) > width) {
            out << current;
            current = words[i];
        } else {
            current = candidate;
        }
    }
    out << current;
    return out;
}

void drawTextLine(Target& target, DcState& s, const FontData& font, const QRect& clip, int x, int y,
                  const TextLine& line) {
    const QFontMetrics fm(font.font);
    const int width = fm.horizontalAdvance(line.text);
    const int height = font.metrics.tmHeight;
    const QRect cell(x, y, width, height);
    const QRect area = clip & target.clip();
    if (s.bkMode == OPAQUE)
        target.fill(cell & area, s.bkColor);
    if (line.text.isEmpty() || area.isEmpty())
        return;
    {
        QPainter painter(&target.image());
        painter.setClipRect(area);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font.font);
        painter.setPen(QColor(redOf(s.textColor), greenOf(s.textColor), blueOf(s.textColor)));
        painter.drawText(QPoint(x, y + font.metrics.tmAscent), line.text);
    }
    target.touched(cell & area);
    if (line.underline >= 0 && line.underline < line.text.size()) {
        const int from = x + fm.horizontalAdvance(line.text.left(line.underline));
        const int to = from + fm.horizontalAdvance(line.text.at(line.underline));
        const int underlineY = y + font.metrics.tmAscent + 1;
        const std::uint32_t pixel = toPixel(s.textColor);
        for (int ux = from; ux < to; ++ux)
            if (area.contains(ux, underlineY))
                target.put(ux, underlineY, pixel);
    }
}

} // namespace

int DrawText(Dc& dc, std::string_view text, Rect& rect, unsigned format) {
    DcState& s = dc.state();
    const FontData& font = resolvedFont(*currentFont(s));
    const QFontMetrics fm(font.font);
    const int lineHeight = font.metrics.tmHeight;
    const bool noPrefix = (format & DT_NOPREFIX) != 0;

    std::vector<TextLine> lines;
    const QString all = fromAnsi(text);
    if (format & DT_SINGLELINE) {
        lines.push_back(stripPrefix(all, noPrefix));
    } else {
        for (const QString& raw : splitLines(all)) {
            const TextLine stripped = stripPrefix(raw, noPrefix);
            if (format & DT_WORDBREAK) {
                int consumed = 0;
                for (const QString& part : wrapLine(stripped.text, fm, rect.width())) {
                    TextLine piece{part, -1};
                    if (stripped.underline >= consumed &&
                        stripped.underline < consumed + part.size())
                        piece.underline = stripped.underline - consumed;
                    consumed += static_cast<int>(part.size()) + 1;
                    lines.push_back(piece);
                }
            } else {
                lines.push_back(stripped);
            }
        }
    }
    const int totalHeight = static_cast<int>(lines.size()) * lineHeight;

    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const TextLine& line : lines)
            widest = std::max(widest, fm.horizontalAdvance(line.text));
        rect.right = rect.left + widest;
        rect.bottom = rect.top + totalHeight;
        return totalHeight;
    }

    int y = rect.top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = rect.top + (rect.height() - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            y = rect.bottom - lineHeight;
    }
    Target target(s);
    if (!target.valid())
        return totalHeight;
    const QRect clip = (format & DT_NOCLIP)
                           ? target.clip()
                           : QRect(rect.left, rect.top, rect.width(), rect.height());
    for (const TextLine& line : lines) {
        const int width = fm.horizontalAdvance(line.text);
        int x = rect.left;
        if (format & DT_CENTER)
            x = rect.left + (rect.width() - width) / 2;
        else if (format & DT_RIGHT)
            x = rect.right - width;
        drawTextLine(target, s, font, clip, x, y, line);
        y += lineHeight;
    }
    return totalHeight;
}

void TextOut(Dc& dc, int x, int y, std::string_view text) {
    DcState& s = dc.state();
    const FontData& font = resolvedFont(*currentFont(s));
    Target target(s);
    if (target.valid())
        drawTextLine(target, s, font, target.clip(), x, y, TextLine{fromAnsi(text), -1});
}

Size GetTextExtent(Dc& dc, std::string_view text) {
    const FontData& font = resolvedFont(*currentFont(dc.state()));
    return {QFontMetrics(font.font).horizontalAdvance(fromAnsi(text)), font.metrics.tmHeight};
}

void GetTextMetrics(Dc& dc, TextMetric* metrics) {
    if (metrics)
        *metrics = resolvedFont(*currentFont(dc.state())).metrics;
}

bool BitBlt(Dc& dest, int x, int y, int width, int height, Dc& src, int srcX, int srcY,
            unsigned long rop) {
    Target target(dest.state());
    if (!target.valid() || width <= 0 || height <= 0)
        return false;
    const bool needsSource =
        rop != PATCOPY && rop != BLACKNESS && rop != WHITENESS && rop != DSTINVERT;
    QImage source;
    QRect sourceBounds;
    if (needsSource) {
        QImage* image = src.state().surface->image();
        if (!image)
            return false;
        // A copy, so that source and destination may be the same image.
        source = image->copy(srcX, srcY, width, height);
        sourceBounds = image->rect();
    }
    const std::uint32_t brush = toPixel(currentBrush(dest.state())->color());
    const QRect area = QRect(x, y, width, height) & target.clip();
    constexpr std::uint32_t all = 0x00FFFFFF;
    for (int ty = area.top(); ty <= area.bottom(); ++ty)
        for (int tx = area.left(); tx <= area.right(); ++tx) {
            const std::uint32_t d = target.get(tx, ty) & all;
            std::uint32_t sp = 0;
            if (needsSource) {
                const int sx = tx - x;
                const int sy = ty - y;
                if (!sourceBounds.contains(srcX + sx, srcY + sy))
                    continue;
                sp = source.pixel(sx, sy) & all;
            }
            std::uint32_t r = d;
            switch (rop) {
            case SRCCOPY:
                r = sp;
                break;
            case SRCPAINT:
                r = d | sp;
                break;
            case SRCAND:
                r = d & sp;
                break;
            case SRCINVERT:
                r = d ^ sp;
                break;
            case NOTSRCCOPY:
                r = ~sp;
                break;
            case MERGEPAINT:
                r = d | ~sp;
                break;
            case DSTINVERT:
                r = ~d;
                break;
            case PATCOPY:
                r = brush;
                break;
            case BLACKNESS:
                r = 0;
                break;
            case WHITENESS:
                r = all;
                break;
            default:
                return false;
            }
            target.put(tx, ty, 0xFF000000u | (r & all));
        }
    return true;
}

bool ScrollDC(Dc& dc, int dx, int dy, const Rect* scroll, const Rect* clip, Rect* update) {
    Target target(dc.state());
    if (!target.valid())
        return false;
    const QRect whole = target.image().rect();
    const QRect scrollArea =
        scroll ? QRect(scroll->left, scroll->top, scroll->width(), scroll->height()) & whole
               : whole;
    QRect clipArea =
        clip ? QRect(clip->left, clip->top, clip->width(), clip->height()) & whole : whole;
    clipArea &= target.clip();
    const QImage source = target.image().copy(scrollArea);
    const QRect destination = scrollArea.translated(dx, dy) & clipArea;
    for (int y = destination.top(); y <= destination.bottom(); ++y) {
        const auto* from =
            reinterpret_cast<const std::uint32_t*>(source.constScanLine(y - dy - scrollArea.top()));
        auto* to = reinterpret_cast<std::uint32_t*>(target.image().scanLine(y));
        for (int x = destination.left(); x <= destination.right(); ++x)
            to[x] = from[x - dx - scrollArea.left()];
    }
    target.touched(destination);
    if (update) {
        // The part of the visible scroll area that no moved pixel reached.
        const QRect visible = scrollArea & clipArea;
        QRegion uncovered = QRegion(visible).subtracted(QRegion(destination));
        const QRect b = uncovered.boundingRect();
        *update = b.isEmpty() ? Rect{} : Rect{b.left(), b.top(), b.right() + 1, b.bottom() + 1};
    }
    return true;
}

void IntersectClipRect(Dc& dc, int left, int top, int right, int bottom) {
    const Rect r{left, top, right, bottom};
    DcState& s = dc.state();
    s.clip = s.clip ? s.clip->intersected(r) : r;
}
