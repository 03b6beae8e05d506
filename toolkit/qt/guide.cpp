// A guide (How to Play) in a dialog of its own: its text in labels, in the system's font and the
// palette of the appearance shown (the toolkit's chrome, as a message box's), at the zoom of the
// window it opens over, its headings larger and bold, each run of pictures a row of panels over
// their captions, all in a scroll area as high as the text or two thirds of the screen,
// whichever is less, its OK in view.
#include "toolkit/platform.h"
#include "toolkit/qt/appearance.h"
#include "toolkit/qt/canvas.h"
#include "toolkit/qt/window.h"
#include "toolkit/words.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tk::platform {

namespace {
constexpr int lineCharacters = 64; // a paragraph's width, about
constexpr int roomThirds = 2;      // of the screen's height that the dialog may take
constexpr double headingGrowth = 1.25;

// A picture the core paints, on the window's background.
class PictureView final : public QWidget {
public:
    PictureView(const Picture& picture, double zoom) : picture_(picture), zoom_(zoom)
    {
        setFixedSize(qt::zoomed(picture.width(), zoom), qt::zoomed(picture.height(), zoom));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), qt::toQColor(picture_.ground()));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(zoom_, zoom_);
        qt::Canvas canvas(painter, zoom_);
        picture_.paint(canvas);
    }

private:
    const Picture& picture_;
    const double zoom_;
};

QLabel* textLabel(const std::string& text)
{
    auto* label = new QLabel(QString::fromStdString(text));
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::Text); // its words' colour on the page's ground (Base)
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

// Panels side by side, each its picture over its caption, the captions wrapped to its width.
QWidget* pictureRow(const std::vector<GuidePart>& parts, std::size_t& at, double zoom)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (; at < parts.size() && parts[at].kind == GuidePart::Kind::picture; ++at) {
        auto* panel = new QVBoxLayout;
        QLabel* caption = textLabel(parts[at].text);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        if (const Picture* picture = parts[at].picture) {
            auto* view = new PictureView(*picture, zoom);
            view->setAccessibleName(caption->text());
            panel->addWidget(view, 0, Qt::AlignHCenter);
            caption->setFixedWidth(view->width() + layout->spacing());
        }
        panel->addWidget(caption);
        panel->addStretch();
        layout->addLayout(panel);
    }
    layout->addStretch();
    --at;
    return row;
}

// A list item: its bullet beside the text, which wraps under itself.
QWidget* itemRow(const std::string& text)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bullet = new QLabel(QStringLiteral("\u2022"));
    bullet->setAlignment(Qt::AlignTop);
    layout->addWidget(bullet);
    layout->addWidget(textLabel(text), 1);
    return row;
}

QWidget* contentOf(const std::vector<GuidePart>& parts, const QFont& body, double zoom)
{
    auto* content = new QWidget;
    content->setFont(body);
    content->setBackgroundRole(QPalette::Base); // the ground text stands on, in every appearance
    content->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(content);
    for (std::size_t at = 0; at < parts.size(); ++at) {
        const GuidePart& part = parts[at];
        switch (part.kind) {
        case GuidePart::Kind::heading: {
            QLabel* heading = textLabel(part.text);
            QFont font = body;
            font.setBold(true);
            font.setPointSizeF(font.pointSizeF() * headingGrowth);
            heading->setFont(font);
            if (at > 0)
                layout->addSpacing(heading->fontMetrics().height() / 2);
            layout->addWidget(heading);
            break;
        }
        case GuidePart::Kind::paragraph: layout->addWidget(textLabel(part.text)); break;
        case GuidePart::Kind::item: layout->addWidget(itemRow(part.text)); break;
        case GuidePart::Kind::picture: layout->addWidget(pictureRow(parts, at, zoom)); break;
        }
    }
    layout->addStretch();
    return content;
}
} // namespace

void showGuide(const std::string& title, const std::vector<GuidePart>& parts)
{
    QWidget* over = QApplication::activeWindow();
    QDialog box(over);
    qt::takeChrome(box); // in the appearance shown, as the message boxes
    box.setWindowTitle(QString::fromStdString(title));
    // As large as the board it explains: a form's zoom is for eyes that need it here too.
    const qt::Window* form = dynamic_cast<const qt::Window*>(over);
    for (const QWidget* shown : QApplication::topLevelWidgets())
        if (!form && shown->isVisible())
            form = dynamic_cast<const qt::Window*>(shown);
    const double zoom = form ? form->zoomFactor() : 1;
    QFont body = box.font();
    if (body.pointSizeF() > 0)
        body.setPointSizeF(body.pointSizeF() * zoom);
    else
        body.setPixelSize(qt::zoomed(body.pixelSize(), zoom));
    box.setFont(body);
    auto* scroll = new QScrollArea;
    QWidget* content = contentOf(parts, body, zoom);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok);
    ok->button(QDialogButtonBox::Ok)->setText(QString::fromStdString(tr("OK")));
    QObject::connect(ok, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(scroll);
    layout->addWidget(ok);

    // As wide as a paragraph or the widest row of pictures; as high as the text at that width,
    // or two thirds of the screen.
    const int textWidth = QFontMetrics(box.font()).averageCharWidth() * lineCharacters;
    const int width = std::max(textWidth, content->minimumSizeHint().width());
    content->setMinimumWidth(width);
    const int frame = 2 * scroll->frameWidth() + scroll->verticalScrollBar()->sizeHint().width();
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().height() * roomThirds / 3 : QWIDGETSIZE_MAX;
    const QMargins margins = layout->contentsMargins();
    const int textHeight = content->hasHeightForWidth() ? content->heightForWidth(width) : content->sizeHint().height();
    const int height = std::min(room, textHeight + ok->sizeHint().height() + layout->spacing() + margins.top() +
                                          margins.bottom() + 2 * scroll->frameWidth());
    box.resize(width + frame + margins.left() + margins.right(), height);
    qt::keepSizeSafe(box);
    ok->button(QDialogButtonBox::Ok)->setFocus();
    box.exec();
}

} // namespace tk::platform
