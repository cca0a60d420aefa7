#include "shell/Splash.h"

#include "shell/AppFolder.h"
#include "shell/FileLookup.h"
#include "shell/SplashLayout.h"
#include "shell/Twips.h"
#include "shell/WindowUtilities.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

int px(float twips) {
    return qRound(twips::toPixels(twips));
}

// A line's pixel: 10 twips short of an edge is still that edge's last pixel.
int linePx(float twips) {
    return int(std::floor(twips::toPixels(twips)));
}

}  // namespace

// The four one-pixel lines that frame the window, drawn over the picture and the check box.
class Splash::FrameLines : public QWidget {
public:
    explicit FrameLines(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    std::array<QLine, 4> lines;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(QGuiApplication::palette().color(QPalette::WindowText), 0));
        for (const QLine& line : lines) painter.drawLine(line);
    }
};

Splash::Splash(Choice choice, Pause pause)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_choice(std::move(choice)),
      m_pause(std::move(pause)) {
    setObjectName(QStringLiteral("Splash"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    // The designed size, until a picture replaces it.
    setFixedSize(px(4560), px(3030));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Check1 = new QCheckBox(QStringLiteral("Hide this at next startup"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    // Its own white background, not the toolkit's button colour.
    Check1->setBackgroundRole(QPalette::Window);
    Check1->setAutoFillBackground(true);
    Check1->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    Check1->setGeometry(px(120), px(1200), px(4215), px(375));
    // Every click is remembered at once: ticked hides the splash from the next start on.
    connect(Check1, &QCheckBox::clicked, this,
            [this](bool checked) { m_choice.remember(checked); });

    m_lines = new FrameLines(this);
}

Splash::~Splash() = default;

bool Splash::loadPicture(const QString& path) {
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull()) return false;
    const splash_layout::Layout l = splash_layout::layout(
        twips::fromPixels(float(picture.width())), twips::fromPixels(float(picture.height())));
    Image1->setPixmap(QPixmap::fromImage(picture));
    Image1->setGeometry(0, 0, px(l.pictureWidth), px(l.imageHeight));
    setFixedSize(px(l.windowWidth), px(l.windowHeight));
    Check1->setGeometry(px(l.checkLeft), px(l.checkTop), px(l.checkWidth), px(l.checkHeight));
    for (std::size_t i = 0; i < l.lines.size(); ++i) {
        const splash_layout::Line& line = l.lines[i];
        m_lines->lines[i] =
            QLine(linePx(line.x1), linePx(line.y1), linePx(line.x2), linePx(line.y2));
    }
    m_lines->setGeometry(rect());
    m_lines->raise();
    return true;
}

void Splash::splashShow() {
    if (m_choice.hidden()) return;
    const QString folder = app_folder::file(QStringLiteral("Splash"));
    const QString path = folder + QLatin1Char('/') + firstOrdinaryFile(folder);
    if (!fileExists(path)) return;
    setWindowTitle(QStringLiteral("Tambrel"));
    // A picture that cannot be read is as good as none: the start goes on without it.
    if (!loadPicture(path)) return;
    // Centred before it appears, so it never shows at another place first.
    centerForm(*this);
    show();
    m_pause(isDevelopmentRun() ? 0.4 : 4.0);
    hide();
}

void Splash::waitSeconds(double seconds) {
    const qint64 wanted = std::llround(seconds * 1000);
    QElapsedTimer clock;
    clock.start();
    for (qint64 left = wanted; left > 0; left = wanted - clock.elapsed()) {
        QEventLoop loop;
        QTimer::singleShot(std::chrono::milliseconds(left), Qt::PreciseTimer, &loop,
                           &QEventLoop::quit);
        loop.exec();
    }
}
