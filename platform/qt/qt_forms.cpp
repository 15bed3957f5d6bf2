// The desktop's windows of controls: a Form of the engine shown as a dialog
// of Qt widgets. Every user action goes to the Form, which runs its
// handlers; the widgets are then set again from the Form's controls.
#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <map>

#include "platform/qt/image_canvas.h"

namespace kestrix {

namespace {

QString ColourName(Color c) { return ToQColor(c).name(); }

// A label shows its caption as written: "&&" is one ampersand and a single
// one marks nothing.
QString LabelText(const std::string& caption)
{
    QString out;
    const QString in = QString::fromStdString(caption);
    for (int i = 0; i < in.size(); ++i) {
        if (in[i] == QLatin1Char('&')) {
            if (i + 1 < in.size() && in[i + 1] == QLatin1Char('&')) out += QLatin1Char('&'), ++i;
            continue;
        }
        out += in[i];
    }
    return out;
}

class FormDialog : public QDialog {
public:
    FormDialog(Form& form, QWidget* parent) : QDialog(parent), form_(form)
    {
        setObjectName(QString::fromStdString(form.Id));
        Qt::WindowFlags flags = Qt::Dialog | Qt::WindowStaysOnTopHint;
        if (form.Caption.empty()) flags |= Qt::FramelessWindowHint;
        else flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;  // no min/max boxes
        setWindowFlags(flags);
        setWindowTitle(QString::fromStdString(form.Caption.empty() ? "Kestrix" : form.Caption));
        QFont f = font();
        f.setPointSizeF(9.0 * form.Scale);
        setFont(f);
        QString sheet;
        if (form.Background != 0xFFFFFFFF) sheet += QStringLiteral("QDialog { background-color: %1; }").arg(ColourName(form.Background));
        if (form.Caption.empty()) sheet += QStringLiteral("QDialog { border: 2px solid #404040; }");
        setStyleSheet(sheet);
        Build();
        Sync();
    }

    // The widgets follow the Form's controls.
    void Sync()
    {
        syncing_ = true;
        for (const FormControl& c : form_.Controls) {
            auto it = widgets_.find(c.Id);
            if (it == widgets_.end()) continue;
            QWidget* w = it->second;
            w->setEnabled(c.Enabled);
            w->setVisible(c.Visible);
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) b->setChecked(c.Checked);
            if (auto* e = qobject_cast<QLineEdit*>(w); e && e->text() != QString::fromStdString(c.Text)) {
                const int pos = e->cursorPosition();
                e->setText(QString::fromStdString(c.Text));
                e->setCursorPosition(std::min<int>(pos, e->text().size()));
            }
            if (c.Kind == ControlKind::Label) {
                if (auto* l = qobject_cast<QLabel*>(w)) l->setText(LabelText(c.Caption));
            }
            w->setStyleSheet(StyleOf(c));
        }
        if (form_.Focus != appliedFocus_) {
            appliedFocus_ = form_.Focus;
            if (auto it = widgets_.find(form_.Focus); it != widgets_.end()) it->second->setFocus();
        }
        syncing_ = false;
        if (form_.Closed()) done(QDialog::Accepted);
    }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (form_.Closed() || form_.UserClose()) e->accept();
        else e->ignore();
        Sync();
    }

    void reject() override
    {
        // Escape asks as the close box does.
        if (form_.Closed() || form_.UserClose()) QDialog::reject();
        else Sync();
    }

    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() == QEvent::FocusIn && !syncing_) {
            for (const auto& [id, w] : widgets_)
                if (w == obj) {
                    appliedFocus_ = id;
                    form_.UserFocus(id);
                    Sync();
                    break;
                }
        }
        return QDialog::eventFilter(obj, ev);
    }

private:
    QString StyleOf(const FormControl& c) const
    {
        QString s;
        if (c.TextColour != 0xFFFFFFFF) s += QStringLiteral("color: %1;").arg(ColourName(c.TextColour));
        if (c.Background != 0xFFFFFFFF) s += QStringLiteral("background-color: %1;").arg(ColourName(c.Background));
        if (c.Bold) s += QStringLiteral("font-weight: bold;");
        if (c.Underline) s += QStringLiteral("text-decoration: underline;");
        if (c.FontSize > 0)
            s += QStringLiteral("font-size: %1pt;").arg(c.FontSize * (c.FontFixed ? 1.0 : form_.Scale), 0, 'f', 1);
        return s;
    }

    QWidget* Make(const FormControl& c)
    {
        const QString id = QString::fromStdString(c.Id);
        const QString caption = QString::fromStdString(c.Caption);
        QWidget* w = nullptr;
        switch (c.Kind) {
        case ControlKind::Label: {
            auto* l = new QLabel(LabelText(c.Caption));
            l->setWordWrap(c.Caption.size() > 60);
            w = l;
            break;
        }
        case ControlKind::CheckBox: {
            auto* b = new QCheckBox(caption);
            connect(b, &QCheckBox::clicked, this, [this, cid = c.Id] { Act(cid); });
            w = b;
            break;
        }
        case ControlKind::RadioButton: {
            auto* b = new QRadioButton(caption);
            b->setAutoExclusive(false);  // the Form keeps its groups
            connect(b, &QRadioButton::clicked, this, [this, cid = c.Id] { Act(cid); });
            w = b;
            break;
        }
        case ControlKind::Edit: {
            auto* e = new QLineEdit;
            if (c.MaxLength > 0) e->setMaxLength(c.MaxLength);
            connect(e, &QLineEdit::textEdited, this, [this, cid = c.Id](const QString& t) {
                if (syncing_) return;
                form_.UserText(cid, t.toStdString());
                Sync();
            });
            connect(e, &QLineEdit::returnPressed, this, [this] {
                for (const FormControl& k : form_.Controls)
                    if (k.Kind == ControlKind::Button && k.Default) {
                        Act(k.Id);
                        break;
                    }
            });
            e->installEventFilter(this);
            w = e;
            break;
        }
        case ControlKind::Button: {
            auto* b = new QPushButton(caption);
            b->setAutoDefault(false);
            b->setDefault(c.Default);
            connect(b, &QPushButton::clicked, this, [this, cid = c.Id] { Act(cid); });
            w = b;
            break;
        }
        }
        w->setObjectName(id);
        if (c.Kind == ControlKind::CheckBox || c.Kind == ControlKind::RadioButton) {
            w->installEventFilter(this);
            // A box without a caption has its label beside it: it keeps its
            // own size, so that the row's room goes to the label and the
            // label's text starts at the box.
            if (c.Caption.empty()) w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        }
        widgets_[c.Id] = w;
        return w;
    }

    void Act(const std::string& id)
    {
        if (syncing_) return;
        form_.UserClick(id);
        Sync();
    }

    void Build()
    {
        auto* top = new QVBoxLayout(this);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        QBoxLayout* column = top;   // where the next row goes
        QHBoxLayout* row = nullptr; // the row being filled
        int group = 0;
        for (const FormControl& c : form_.Controls) {
            if (c.Kind == ControlKind::Button && !c.SameRow) {
                buttons->addWidget(Make(c));
                continue;
            }
            if (c.Group != group) {
                group = c.Group;
                column = top;
                if (group != 0) {
                    auto* box = new QGroupBox;
                    if (auto t = form_.GroupTitles.find(group); t != form_.GroupTitles.end())
                        box->setTitle(LabelText(t->second));
                    auto* inner = new QVBoxLayout(box);
                    top->addWidget(box);
                    column = inner;
                }
                row = nullptr;
            }
            QWidget* w = Make(c);
            if (c.SameRow && row) {
                row->addWidget(w, c.Kind == ControlKind::Edit ? 1 : 0);
            } else {
                row = new QHBoxLayout;
                row->addWidget(w, c.Kind == ControlKind::Edit ? 1 : 0);
                column->addLayout(row);
            }
        }
        buttons->addStretch();
        top->addLayout(buttons);
    }

    Form& form_;
    std::map<std::string, QWidget*> widgets_;
    std::string appliedFocus_;
    bool syncing_ = false;
};

} // namespace

QWidget* QtPlatform::Owner() const { return table_ ? table_->window() : nullptr; }

QWidget* QtPlatform::DialogParent() const
{
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return Owner();
}

void QtPlatform::RunModal(QDialog& dlg)
{
    if (modalHook_) {
        dlg.show();
        QCoreApplication::processEvents();
        modalHook_(dlg);
        if (dlg.isVisible()) dlg.close();
        return;
    }
    dlg.exec();
}

void QtPlatform::ShowForm(Form& form)
{
    form.Shown();
    dialogsSeen.push_back({"form", form.Id, form.Caption});
    if (form.Closed()) return;
    // A driver that answers the dialogs (and looks at no window) answers a
    // form too: it is closed as its OK would close it.
    if (!modalHook_ && dialogHook_) {
        dialogHook_(dialogsSeen.back());
        if (!form.Closed()) form.Close();
        return;
    }
    FormDialog dlg(form, DialogParent());
    dlg.Sync();
    RunModal(dlg);
    if (!form.Closed()) form.Close();
}

} // namespace kestrix
