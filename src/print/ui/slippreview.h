#pragma once
// The report preview: zoom, pages, orientation and page set-up, print, PDF, the report file
// and a text search over the report's texts.
#include <QDialog>
#include <QPageLayout>
#include <map>

class QAction;
class QComboBox;
class QRadioButton;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;

namespace zp {

class TForm4;

// "Seite einrichten" of the preview: paper and orientation of the report's page. Qt's page
// set-up dialog would put a paper of its own list over a custom page on a plain OK.
class SlipPageSetup : public QDialog {
    Q_OBJECT
public:
    SlipPageSetup(const QPageLayout& page, QWidget* parent = nullptr);
    QComboBox* paperBox() const { return paper_; }
    QRadioButton* portraitButton() const { return portrait_; }
    QRadioButton* landscapeButton() const { return landscape_; }
    QPageLayout pageLayout() const;

private:
    QComboBox* paper_ = nullptr;
    QRadioButton* portrait_ = nullptr;
    QRadioButton* landscape_ = nullptr;
};

class SlipPreview : public QDialog {
    Q_OBJECT
public:
    enum class Action {
        FitPage, FitWidth, ActualSize, ZoomIn, ZoomOut,
        FirstPage, PreviousPage, NextPage, LastPage,
        Portrait, Landscape, PageSetup,
        Print, SavePdf, SaveReport, LoadReport, FindNext, Close
    };

    SlipPreview(TForm4& report, QWidget* parent = nullptr);

    QAction* action(Action a) const { return actions_.at(a); }
    QLineEdit* searchEdit() const { return search_; }
    QPrintPreviewWidget* view() const { return view_; }

private:
    void addAction(Action a, const QString& name, const QString& text, const QString& icon);
    void refresh();
    void showOrientation();
    void turn(QPageLayout::Orientation orientation, bool checked);
    void print();
    void savePdf();
    void saveReport();
    void loadReport();
    void findNext();
    void pageSetup();

    TForm4& report_;
    QPrintPreviewWidget* view_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* pages_ = nullptr;
    std::map<Action, QAction*> actions_;
};

} // namespace zp
