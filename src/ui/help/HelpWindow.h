#pragma once
// The help built into the program: one page per language with one section per help
// topic, and the getting-started guide, shown in the program's own help window.

#include <QDialog>
#include <QString>
#include <QUrl>

class QTextBrowser;

namespace orv::ui {

// The help page of a language, by its internal identifier ("English", "Spanish",
// "Francais", "Deutsch", "Italien"): Italian reads the English pages.
QString helpFileFor(const QString& currentLanguage);
// The getting-started guide: the French one for French, the English one otherwise.
QString gettingStartedFileFor(const QString& currentLanguage);
// The address of a topic's section in a help page; topic 0 is the table of contents.
QUrl helpTopicUrl(const QString& helpFile, int topic);

// The language the help opens in; the language command sets it.
void setHelpLanguage(const QString& currentLanguage);
void openHelpTopic(int topic);
void openHelpContents();
void openGettingStarted();

// The help window: one browser over the built-in pages, shared by every window.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    // The window, created on first use; null before that.
    static HelpWindow* instance();
    static HelpWindow* ensure();

    // Shows a page of the built-in help, at the section the address names.
    void showPage(const QUrl& url);
    QUrl source() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    HelpWindow();
    void retranslateUi();

    QTextBrowser* TextBrowserHelp;
};

} // namespace orv::ui
