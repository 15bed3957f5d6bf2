#include "platform/qt/qt_platform.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <chrono>
#include <cstdio>

#ifdef KESTRIX_HAVE_SOUND
#include <QLibrary>
#endif

#include "platform/data_files.h"

namespace kestrix {

QString FindFileNoCase(const QString& folder, const QString& name)
{
    // The engine's lookup: one listing of the folder, kept.
    const std::string path = FindFileInFolder(QFile::encodeName(folder).toStdString(),
                                              QFile::encodeName(name).toStdString());
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString FindDataFolder() { return QFile::decodeName(QByteArray::fromStdString(DefaultDataFolder())); }

void ScreenSizeFor(int& w, int& h)
{
    QByteArray env = qgetenv("KESTRIX_SCREEN");
    static const QRegularExpression re(QStringLiteral("^(\\d{3,5})x(\\d{3,5})$"));
    auto m = re.match(QString::fromLatin1(env));
    if (m.hasMatch()) {
        int ew = m.captured(1).toInt(), eh = m.captured(2).toInt();
        if (ew >= 640 && eh >= 480 && ew <= 8192 && eh <= 8192) {
            w = ew, h = eh;
            return;
        }
    }
    QScreen* s = QGuiApplication::primaryScreen();
    QSize sz = s ? s->size() : QSize(1024, 768);
    w = std::max(640, sz.width());
    h = std::max(480, sz.height());
}

QtPlatform::QtPlatform(QString dataFolder, int screenW, int screenH, int backHeight, int messageFontSize,
                       double pixelRatio)
    : messageFontSize_(messageFontSize), data_(std::move(dataFolder)), w_(screenW), h_(screenH)
{
    auto finder = [this](const std::string& f) { return FindFileNoCase(data_, QString::fromStdString(f)); };
    // The back buffer is one column smaller than the screen and, unless the
    // program asks for another height, one line smaller; the second one is
    // one smaller again.
    const int bh = backHeight > 0 ? backHeight : h_ - 1;
    back_ = std::make_unique<ImageCanvas>(w_ - 1, bh, finder, pixelRatio);
    back2_ = std::make_unique<ImageCanvas>(w_ - 2, bh - 1, finder, pixelRatio);
    window_ = std::make_unique<ImageCanvas>(w_ - 1, bh, finder, pixelRatio);
    window_->SetOnChange([this] {
        if (table_) table_->update();
    });
}

QtPlatform::~QtPlatform() = default;

bool QtPlatform::LoadCardFont()
{
    QString path = FindFileNoCase(data_, QStringLiteral("QELTORF.TTF"));
    if (path.isEmpty()) return false;
    UnloadCardFont();
    cardFontTried_ = true;
    cardFontId_ = QFontDatabase::addApplicationFont(path);
    return cardFontId_ >= 0;
}

void QtPlatform::EnsureCardFont()
{
    if (!cardFontTried_) LoadCardFont();
    cardFontTried_ = true;
}

void QtPlatform::UnloadCardFont()
{
    // The card font is the program's only added font. Emptying the table
    // here also spares the application's own clean-up, which would touch
    // the font cache after it is gone when the application object is a
    // static one.
    if (cardFontId_ >= 0) QFontDatabase::removeAllApplicationFonts();
    cardFontId_ = -1;
    cardFontTried_ = false;
}

void QtPlatform::PushInput(const InputEvent& ev)
{
    input_.push_back(ev);
    WakeWaitLoop();
}

bool QtPlatform::TakeInput(InputEvent& ev)
{
    if (input_.empty()) return false;
    ev = input_.front();
    input_.pop_front();
    return true;
}

bool QtPlatform::WindowFocused() const
{
    // A modal dialog in front of the main window holds the focus.
    return QApplication::activeModalWidget() == nullptr;
}

// A window manager may add minimise and maximise boxes unless told. The
// dialog stays on top as the program's other windows do (the forms, the
// score and review windows), or it could open behind one of them and the
// program would look frozen.
void FrameAsDialog(QWidget& w)
{
    w.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                     Qt::WindowStaysOnTopHint);
}

static QMessageBox::Icon IconFor(DlgType t)
{
    switch (t) {
    case DlgType::Warning: return QMessageBox::Warning;
    case DlgType::Error: return QMessageBox::Critical;
    case DlgType::Information: return QMessageBox::Information;
    case DlgType::Confirmation: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
    }
}

int QtPlatform::AppliedDPI() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen ? qRound(screen->logicalDotsPerInch()) : 0;
    return dpi > 0 ? dpi : 96;
}

int QtPlatform::ScaledMessageDlg(const std::string& msg, DlgType type, DlgButtons buttons, FontStyle style)
{
    dialogsSeen.push_back({"message", "", msg});
    if (dialogHook_) return dialogHook_(dialogsSeen.back());
    QMessageBox box(IconFor(type), QStringLiteral("Kestrix"), QString::fromStdString(msg), QMessageBox::NoButton,
                    DialogParent());
    FrameAsDialog(box);
    // The message text in maroon, sized by the screen height (the dialog
    // grows with its font on larger screens); bold for warnings.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(messageFontSize_);
    f.setBold(style == FontStyle::Bold);
    box.setFont(f);
    box.setStyleSheet(QStringLiteral("QLabel { color: #800000; }"));
    struct Map { unsigned bit; QMessageBox::StandardButton sb; int result; };
    static const Map maps[] = {
        {mbYes, QMessageBox::Yes, mrYes}, {mbNo, QMessageBox::No, mrNo}, {mbOK, QMessageBox::Ok, mrOk},
        {mbCancel, QMessageBox::Cancel, mrCancel}, {mbAbort, QMessageBox::Abort, mrAbort},
        {mbRetry, QMessageBox::Retry, mrRetry}, {mbIgnore, QMessageBox::Ignore, mrIgnore},
    };
    int first = mrOk;
    bool any = false;
    for (const auto& m : maps)
        if (buttons & m.bit) {
            box.addButton(m.sb);
            if (!any) first = m.result;
            any = true;
        }
    if (!any) box.addButton(QMessageBox::Ok);
    box.exec();
    auto clicked = box.standardButton(box.clickedButton());
    for (const auto& m : maps)
        if (clicked == m.sb) return m.result;
    // Closed without a button: the cancel-like answer when there is one.
    if (buttons & mbCancel) return mrCancel;
    if (buttons & mbNo) return mrNo;
    return first;
}

QRect QtPlatform::ShownTableRect() const
{
    const QSize table(window_->Width(), window_->Height());
    if (!table_) return QRect(QPoint(0, 0), table);
    const QSize fit = table.scaled(table_->size(), Qt::KeepAspectRatio);
    return QRect(QPoint((table_->width() - fit.width()) / 2, (table_->height() - fit.height()) / 2), fit);
}

QRect QtPlatform::TableToGlobal(const Rect& r) const
{
    const QRect shown = ShownTableRect();
    const double sx = double(shown.width()) / window_->Width(), sy = double(shown.height()) / window_->Height();
    const QRect local(shown.left() + int(r.Left * sx), shown.top() + int(r.Top * sy), int(r.Width() * sx),
                      int(r.Height() * sy));
    return table_ ? QRect(table_->mapToGlobal(local.topLeft()), local.size()) : local;
}

void QtPlatform::PlaceClearOf(QWidget& box, const QRect& avoid)
{
    box.setWindowModality(Qt::ApplicationModal);
    box.show();  // laid out at its final size
    const QSize size = box.frameGeometry().size();
    const QRect table = TableToGlobal(Rect{0, 0, window_->Width(), window_->Height()});
    const int gap = 8;
    const QPoint tries[] = {
        {avoid.left() - gap - size.width(), avoid.center().y() - size.height() / 2},   // left of it
        {avoid.right() + gap, avoid.center().y() - size.height() / 2},                  // right of it
        {avoid.center().x() - size.width() / 2, avoid.bottom() + gap},                  // below it
        {avoid.center().x() - size.width() / 2, avoid.top() - gap - size.height()},    // above it
    };
    QPoint best = box.frameGeometry().topLeft();
    long bestCover = -1;
    for (QPoint at : tries) {
        // Kept on the table as far as it fits there.
        at.setX(std::max(table.left(), std::min(at.x(), table.right() + 1 - size.width())));
        at.setY(std::max(table.top(), std::min(at.y(), table.bottom() + 1 - size.height())));
        const QRect cover = QRect(at, size).intersected(avoid);
        const long area = cover.isEmpty() ? 0 : long(cover.width()) * cover.height();
        if (bestCover < 0 || area < bestCover) bestCover = area, best = at;
        if (area == 0) break;
    }
    box.move(best);
}

int QtPlatform::ShowChoice(const ChoiceDialog& dlg)
{
    dialogsSeen.push_back({"choice", dlg.Id, dlg.Text});
    if (dialogHook_) {
        const int answer = dialogHook_(dialogsSeen.back());
        if (answer != kShowDialog) return answer;
    }
    QMessageBox box(DialogParent());
    FrameAsDialog(box);
    // Set before the buttons: a change of style lays them out again and
    // would show the hidden one.
    if (dlg.Borderless) {
        // Some window managers draw minimise and maximise boxes on every
        // framed window, whatever the window asks; a borderless one has none.
        // (The title and close hints would take the frame back.)
        box.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        box.setStyleSheet(QStringLiteral("QMessageBox { border: 2px outset palette(mid); }"));
    }
    box.setObjectName(QString::fromStdString(dlg.Id));
    box.setWindowTitle(QString::fromStdString(dlg.Caption.empty() ? "Kestrix" : dlg.Caption));
    box.setText(QString::fromStdString(dlg.Text));
    std::vector<QAbstractButton*> btns;
    for (const auto& b : dlg.Buttons) {
        QString cap = QString::fromStdString(b);
        btns.push_back(box.addButton(cap, QMessageBox::AcceptRole));
    }
    if (btns.empty()) btns.push_back(box.addButton(QMessageBox::Ok));
    for (int k : dlg.Disabled)
        if (k >= 0 && k < static_cast<int>(btns.size())) btns[k]->setEnabled(false);
    box.setDefaultButton(qobject_cast<QPushButton*>(btns.front()));
    // The close box (and Escape) give the answer "closed", which every
    // caller takes as its window's way out; without an escape button the
    // box would ignore them and the close box would do nothing.
    QPushButton* closed = box.addButton(QStringLiteral("Close"), QMessageBox::RejectRole);
    closed->hide();
    box.setEscapeButton(closed);
    if (table_ && dlg.KeepClear.Width() > 0 && dlg.KeepClear.Height() > 0)
        PlaceClearOf(box, TableToGlobal(dlg.KeepClear));
    box.exec();
    for (std::size_t i = 0; i < btns.size(); ++i)
        if (box.clickedButton() == btns[i]) return static_cast<int>(i);
    return -1;
}

bool QtPlatform::ShowInput(const InputDialog& dlg, std::string& out)
{
    dialogsSeen.push_back({"input", dlg.Id, dlg.Prompt});
    if (inputHook_) return inputHook_(dlg, out);
    QInputDialog box(DialogParent());
    FrameAsDialog(box);
    box.setObjectName(QString::fromStdString(dlg.Id));
    box.setWindowTitle(QString::fromStdString(dlg.Caption));
    box.setLabelText(QString::fromStdString(dlg.Prompt));
    box.setTextValue(QString::fromStdString(dlg.Initial));
    if (!dlg.OkText.empty()) box.setOkButtonText(QString::fromStdString(dlg.OkText));
    if (dlg.MaxLength > 0)
        if (auto* edit = box.findChild<QLineEdit*>()) edit->setMaxLength(dlg.MaxLength);
    const bool ok = box.exec() == QDialog::Accepted;
    // Closed or not, the text as it stands is the answer's.
    out = box.textValue().toStdString();
    return ok;
}

void QtPlatform::Sleep(int ms)
{
    if (sleepCap_ >= 0 && ms > sleepCap_) ms = sleepCap_;
    // A pause keeps the window painted but takes no input.
    QElapsedTimer t;
    t.start();
    while (!closing_ && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, static_cast<int>(ms - t.elapsed()));
        QThread::msleep(std::min<qint64>(5, std::max<qint64>(0, ms - t.elapsed())));
    }
}

std::int64_t QtPlatform::HighResCounter()
{
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

std::uint32_t QtPlatform::TickCount()
{
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

void QtPlatform::MessageBeep(unsigned) { QApplication::beep(); }

QtPlatform::SoundPlayer QtPlatform::LoadSoundPlayer()
{
#ifdef KESTRIX_HAVE_SOUND
    if (soundTried_) return playSound_;
    soundTried_ = true;
    // Beside the program, else where the build made it.
    QString why;
    for (const QString& path : {QCoreApplication::applicationDirPath() + QStringLiteral("/kestrix_sound.so"),
                                QStringLiteral(KESTRIX_SOUND_MODULE)}) {
        QLibrary module(path);
        if (!module.load()) {
            if (why.isEmpty()) why = module.errorString();
            continue;
        }
        playSound_ = reinterpret_cast<SoundPlayer>(module.resolve("kestrix_play_sound"));
        if (playSound_) return playSound_;
        why = module.errorString();
    }
    std::fprintf(stderr, "kestrix: the sounds cannot be played (%s)\n", why.toLocal8Bit().constData());
#endif
    return nullptr;
}

void QtPlatform::PlaySoundFile(const std::string& fileName)
{
#ifdef KESTRIX_HAVE_SOUND
    // Without a screen there is nobody to hear it.
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) return;
    const QString path = FindFileNoCase(data_, QString::fromStdString(fileName));
    if (path.isEmpty()) return;
    if (LoadSoundPlayer()) playSound_(path.toUtf8().constData());
    else QApplication::beep();
#else
    (void)fileName;
    QApplication::beep();
#endif
}

void QtPlatform::MarkMenuItemIdle(const std::string& name)
{
    auto it = actions_.find(name);
    idleItems_[name] = it != actions_.end() && it->second && it->second->isEnabled();
    if (it != actions_.end() && it->second) it->second->setEnabled(false);
}

void QtPlatform::SetMenuEnabled(std::string_view name, bool enabled)
{
    const std::string item(name);
    if (auto idle = idleItems_.find(item); idle != idleItems_.end()) {
        idle->second = enabled;
        return;
    }
    if (auto it = actions_.find(item); it != actions_.end() && it->second) it->second->setEnabled(enabled);
}

void QtPlatform::SetMenuChecked(std::string_view name, bool checked)
{
    const std::string item(name);
    if (auto it = actions_.find(item); it != actions_.end() && it->second) {
        it->second->setCheckable(true);
        it->second->setChecked(checked);
    }
}

bool QtPlatform::MenuEnabled(std::string_view name) const
{
    const std::string item(name);
    if (auto idle = idleItems_.find(item); idle != idleItems_.end()) return idle->second;
    auto it = actions_.find(item);
    return it == actions_.end() || !it->second || it->second->isEnabled();
}

void QtPlatform::SetCursorShape(CursorShape shape)
{
    if (!table_) return;
    switch (shape) {
    case CursorShape::Hand: table_->setCursor(Qt::PointingHandCursor); break;
    case CursorShape::Wait: table_->setCursor(Qt::WaitCursor); break;
    case CursorShape::Cross: table_->setCursor(Qt::CrossCursor); break;
    default: table_->setCursor(Qt::ArrowCursor); break;
    }
}

void QtPlatform::RepaintFromBackBuffer()
{
    // The window shows the back buffer's pixels, shared until either is
    // drawn on again.
    window_->ShareFrom(*back_);
    if (table_) table_->update();
}

void QtPlatform::WaitLoop(WaitKind kind, const std::function<bool()>& done)
{
    while (!closing_ && !done()) {
        if (waitHook_) {
            waitHook_(kind);
            if (closing_ || done()) break;
            // A test acting as the user paces itself: no blocking wait.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            continue;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    }
}

void QtPlatform::WakeWaitLoop()
{
    if (auto* d = QCoreApplication::instance() ? QAbstractEventDispatcher::instance() : nullptr) d->wakeUp();
}

bool QtPlatform::ShowUltimatum()
{
    dialogsSeen.push_back({"ultimatum", "", "An Error in logic has occurred."});
    if (dialogHook_) return dialogHook_(dialogsSeen.back()) == 0;
    QMessageBox box(DialogParent());
    FrameAsDialog(box);
    box.setWindowTitle(QStringLiteral("Kestrix"));
    box.setText(QStringLiteral(
        "    An Error in logic has occurred.  This hand cannot be completed.  Would you like to Continue with a new hand?"));
    QAbstractButton* cont = box.addButton(QStringLiteral("Continue"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Exit"), QMessageBox::RejectRole);
    box.setDefaultButton(qobject_cast<QPushButton*>(cont));
    box.exec();
    return box.clickedButton() == cont;
}

} // namespace kestrix
