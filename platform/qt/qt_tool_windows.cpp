// The desktop's painted windows, the formatted-text window, printing and
// opening a document with the desktop's own program.
#include "platform/qt/qt_platform.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

#include "platform/qt/image_canvas.h"

namespace kestrix {

namespace {

bool NoScreen()
{
    const QString qpa = QGuiApplication::platformName();
    return qpa == QStringLiteral("offscreen") || qpa == QStringLiteral("minimal");
}

// Moves a window to the place kept in the preferences file. A place on no
// screen (a damaged file, or one written on a larger desktop) would hide the
// window: it opens over the main window as one without a kept place does.
void MoveToKeptPlace(QWidget& w, int x, int y)
{
    if (x < 0 || y < 0) return;
    if (!QGuiApplication::screenAt(QPoint(x + 16, y + 16))) return;
    w.move(x, y);
}

// The client area of a tool window, painted by the engine.
class ToolCanvasWidget : public QWidget {
public:
    ToolCanvasWidget(ToolWindowSpec& spec, const QString& data, QWidget* parent)
        : QWidget(parent), spec_(spec), data_(data)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QString data = data_;
        ImageCanvas canvas(width(), height(), [data](const std::string& f) {
            return FindFileNoCase(data, QString::fromStdString(f));
        });
        canvas.Image().fill(ToQColor(spec_.Background));
        if (spec_.Paint) spec_.Paint(canvas);
        QPainter p(this);
        p.drawImage(0, 0, canvas.Image());
    }

private:
    ToolWindowSpec& spec_;
    QString data_;
};

// A stay-on-top window beside the main window (or a modal one).
class ToolWindowFrame : public QDialog {
public:
    ToolWindowFrame(const ToolWindowSpec& spec, const QString& data, QWidget* owner)
        : QDialog(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowCloseButtonHint),
          spec_(spec)
    {
        setObjectName(QString::fromStdString(spec.Id));
        auto* lay = new QVBoxLayout(this);
        lay->setContentsMargins(0, 0, 0, 0);
        canvas_ = new ToolCanvasWidget(spec_, data, this);
        lay->addWidget(canvas_);
        Apply(spec);
    }

    void Apply(const ToolWindowSpec& spec)
    {
        spec_ = spec;
        setWindowTitle(QString::fromStdString(spec.Caption));
        canvas_->setFixedSize(std::max(1, spec.Width), std::max(1, spec.Height));
        setFixedSize(std::max(1, spec.Width), std::max(1, spec.Height));
        MoveToKeptPlace(*this, spec.X, spec.Y);
        canvas_->update();
    }

    void Repaint() { canvas_->update(); }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        Told();
        e->accept();
    }
    void done(int r) override
    {
        // Escape, and the end of a modal showing.
        Told();
        QDialog::done(r);
    }

private:
    void Told()
    {
        if (!isVisible()) return;
        if (spec_.Closed) spec_.Closed(x(), y());
    }

    ToolWindowSpec spec_;
    ToolCanvasWidget* canvas_ = nullptr;
};

QString HtmlOf(const std::vector<TextRun>& runs, int fontSize)
{
    QString html = QStringLiteral("<p>");
    for (const TextRun& r : runs) {
        if (r.ParagraphEnd) {
            html += QStringLiteral("</p><p>");
            continue;
        }
        const double size = fontSize > 0 ? r.Font.Size * fontSize / 12.0 : r.Font.Size;
        QString style = QStringLiteral("font-family:'%1'; font-size:%2pt; color:%3;")
                            .arg(FamilyForFace(r.Font.Face))
                            .arg(size, 0, 'f', 1)
                            .arg(ToQColor(r.Font.Colour).name());
        if (r.Font.Bold) style += QStringLiteral(" font-weight:bold;");
        if (r.Font.Italic) style += QStringLiteral(" font-style:italic;");
        if (r.Font.Underline) style += QStringLiteral(" text-decoration:underline;");
        html += QStringLiteral("<span style=\"%1\">%2</span>")
                    .arg(style, QString::fromStdString(r.Text).toHtmlEscaped().replace(QStringLiteral("  "), QStringLiteral("&nbsp; ")));
    }
    html += QStringLiteral("</p>");
    return html;
}

class DocumentDialog : public QDialog {
public:
    DocumentDialog(const DocumentWindowSpec& spec, QWidget* owner)
        : QDialog(owner, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowCloseButtonHint),
          spec_(spec)
    {
        setObjectName(QString::fromStdString(spec.Id));
        setWindowTitle(QString::fromStdString(spec.Caption));
        setMouseTracking(true);
        auto* lay = new QVBoxLayout(this);
        lay->setContentsMargins(8, 8, 8, 8);
        if (spec.Borderless) {
            BuildNote(*lay);
            return;
        }
        auto* bar = new QMenuBar(this);
        QMenu* file = bar->addMenu(QStringLiteral("File"));
        QAction* print = file->addAction(QStringLiteral("&Print..."));
        print->setObjectName(QStringLiteral("RulesPrint1"));
        print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
        connect(print, &QAction::triggered, this, [this] {
            if (spec_.PrintRequested) spec_.PrintRequested();
        });
        file->addSeparator();
        QAction* close = file->addAction(QStringLiteral("&Close"));
        close->setObjectName(QStringLiteral("Close1"));
        close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
        connect(close, &QAction::triggered, this, [this] { this->close(); });
        lay->setMenuBar(bar);
        text_ = new QTextBrowser(this);
        text_->setObjectName(QStringLiteral("RulesRichEdit"));
        text_->setFrameShape(QFrame::NoFrame);
        text_->setFocusPolicy(Qt::NoFocus);
        text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text_->setHtml(HtmlOf(spec.Text, spec.FontSize));
        lay->addWidget(text_);
        resize(spec.Width, spec.Height + bar->sizeHint().height());
        MoveToKeptPlace(*this, spec.X, spec.Y);
    }

protected:
    void mouseMoveEvent(QMouseEvent* e) override
    {
        // Over the margin round the text: the place is kept.
        if (spec_.Placed) spec_.Placed(x(), y());
        QDialog::mouseMoveEvent(e);
    }
    void done(int r) override
    {
        if (isVisible() && spec_.Placed) spec_.Placed(x(), y());
        QDialog::done(r);
    }
    void closeEvent(QCloseEvent* e) override
    {
        if (spec_.Placed) spec_.Placed(x(), y());
        e->accept();
    }

private:
    // The note window: the text over a "Done" button, in a raised edge and
    // without the window system's frame (so without its boxes).
    void BuildNote(QVBoxLayout& lay)
    {
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setStyleSheet(QStringLiteral("QDialog#%1 { border: 3px outset palette(mid); }").arg(objectName()));
        text_ = new QTextBrowser(this);
        text_->setObjectName(QStringLiteral("RichEditInfo"));
        text_->setFrameShape(QFrame::NoFrame);
        text_->setFocusPolicy(Qt::NoFocus);
        text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text_->setHtml(HtmlOf(spec_.Text, spec_.FontSize));
        lay.addWidget(text_);
        auto* done = new QPushButton(QStringLiteral("Done"), this);
        done->setObjectName(QStringLiteral("DoneButton1"));
        done->setDefault(true);
        connect(done, &QPushButton::clicked, this, &QDialog::accept);
        lay.addWidget(done, 0, Qt::AlignHCenter);
        resize(spec_.Width, spec_.Height);
        MoveToKeptPlace(*this, spec_.X, spec_.Y);
    }

    DocumentWindowSpec spec_;
    QTextBrowser* text_ = nullptr;
};

// Where a PDF file is offered: the user's documents folder, made when it
// is missing; else the home folder; else the temporary folder.
QString PdfFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    for (const QString& dir : {documents, QDir::homePath(), QDir::tempPath()}) {
        if (dir.isEmpty() || !QDir().mkpath(dir)) continue;
        const QFileInfo info(dir);
        if (info.isDir() && info.isWritable()) return dir;
    }
    return QDir::tempPath();
}

QFont PrintFont(const FontSpec& f)
{
    QFont font(FamilyForFace(f.Face));
    font.setPointSizeF(std::max(1, f.Size));
    font.setBold(f.Bold);
    font.setItalic(f.Italic);
    font.setUnderline(f.Underline);
    return font;
}

} // namespace

std::vector<PlacedText> LayOutPrintJob(const PrintJob& job, QPrinter& printer)
{
    std::vector<PlacedText> placed;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const int width = page.width(), height = page.height();
    int y = 0, pageNo = 0;
    // One line at a time: its height is that of its largest font.
    std::size_t i = 0;
    const auto& items = job.Items;
    while (i < items.size()) {
        std::size_t end = i;
        int ascent = QFontMetrics(PrintFont(items[i].Font), &printer).ascent();
        int descent = QFontMetrics(PrintFont(items[i].Font), &printer).descent();
        while (end < items.size() && items[end].Type != PrintItem::Kind::LineEnd) {
            QFontMetrics fm(PrintFont(items[end].Font), &printer);
            ascent = std::max(ascent, fm.ascent());
            descent = std::max(descent, fm.descent());
            ++end;
        }
        if (y + ascent + descent > height && y > 0) {
            ++pageNo;
            y = 0;
        }
        int x = 0;
        for (std::size_t k = i; k < end; ++k) {
            const PrintItem& it = items[k];
            QFontMetrics fm(PrintFont(it.Font), &printer);
            if (it.Type == PrintItem::Kind::Tab || it.Type == PrintItem::Kind::Column) {
                const int step = std::max(1, 8 * fm.averageCharWidth());
                const int stop = it.Stop * step;
                x = it.Type == PrintItem::Kind::Column && x < stop ? stop : (x / step + 1) * step;
                if (x > width) {
                    x = 0;
                    y += ascent + descent;
                }
            } else if (it.Type == PrintItem::Kind::Text) {
                const QString text = QString::fromStdString(it.Text);
                const int w = fm.horizontalAdvance(text);
                placed.push_back({pageNo, QPoint(x, y + ascent), w, &it});
                x += w;
            }
        }
        y += ascent + descent;
        i = end < items.size() ? end + 1 : end;
    }
    return placed;
}

namespace {

// Prints the job on the printer's pages as LayOutPrintJob places it.
void RenderJob(const PrintJob& job, QPrinter& printer)
{
    QPainter p(&printer);
    int pageNo = 0;
    for (const PlacedText& t : LayOutPrintJob(job, printer)) {
        while (pageNo < t.Page) {
            printer.newPage();
            ++pageNo;
        }
        p.setFont(PrintFont(t.Item->Font));
        p.setPen(ToQColor(t.Item->Font.Colour));
        p.drawText(t.At, QString::fromStdString(t.Item->Text));
    }
    p.end();
}

} // namespace

QWidget* QtPlatform::ToolWindow(const std::string& id) const
{
    auto it = toolWindows_.find(id);
    return it == toolWindows_.end() ? nullptr : it->second.data();
}

void QtPlatform::ShowToolWindow(const ToolWindowSpec& spec)
{
    QPointer<QWidget>& slot = toolWindows_[spec.Id];
    auto* frame = dynamic_cast<ToolWindowFrame*>(slot.data());
    if (!frame || spec.Modal) {
        frame = new ToolWindowFrame(spec, data_, Owner());
        slot = frame;
    } else {
        frame->Apply(spec);
    }
    if (spec.Modal) {
        dialogsSeen.push_back({"tool", spec.Id, spec.Caption});
        frame->setModal(true);
        RunModal(*frame);
        frame->deleteLater();
        return;
    }
    frame->show();
    frame->Repaint();
    if (QWidget* owner = Owner()) owner->activateWindow();
}

bool QtPlatform::ToolWindowShown(const std::string& id) const
{
    QWidget* w = ToolWindow(id);
    return w && w->isVisible();
}

void QtPlatform::RefreshToolWindow(const std::string& id)
{
    if (auto* frame = dynamic_cast<ToolWindowFrame*>(ToolWindow(id)); frame && frame->isVisible()) frame->Repaint();
}

void QtPlatform::CloseToolWindow(const std::string& id)
{
    if (QWidget* w = ToolWindow(id); w && w->isVisible()) w->close();
}

void QtPlatform::ShowDocumentWindow(const DocumentWindowSpec& spec)
{
    dialogsSeen.push_back({"document", spec.Id, spec.Caption});
    DocumentDialog dlg(spec, DialogParent());
    RunModal(dlg);
}

bool QtPlatform::Print(const PrintJob& job)
{
    dialogsSeen.push_back({"print", job.Title, PlainText(job)});
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(job.Title));
    printer.setCreator(QStringLiteral("Kestrix"));
    if (!printFile_.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFile_);
    } else {
        if (NoScreen()) return false;  // nobody can answer the print window
        // Without a printer the print window offers a PDF file, named after
        // the document (which names the program already).
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QDir(PdfFolder()).filePath(printer.docName() + QStringLiteral(".pdf")));
        }
        QPrintDialog dlg(&printer, DialogParent());
        FrameAsDialog(dlg);
        dlg.setWindowTitle(QStringLiteral("Print %1").arg(printer.docName()));
        if (dlg.exec() != QDialog::Accepted) return false;
    }
    RenderJob(job, printer);
    return true;
}

bool QtPlatform::OpenDocument(const std::string& path)
{
    documentsOpened.push_back(path);
    if (NoScreen()) return true;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

} // namespace kestrix
