#include "FavouriteHeadingsDialog.h"
#include "ui/common/KeyRange.h"
#include "ui/hf/FavouriteHeadingsDialogNames.h"

#include "data/configuration.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>

namespace orv::ui {

FavouriteHeadingsDialog::FavouriteHeadingsDialog(data::Configuration& config, QWidget* parent)
    : SecondaryWindow(helpTopic, parent), config_(config) {
    setObjectName(QString::fromLatin1(favouriteHeadingsDialogNames::window));
    auto* grid = new QGridLayout(this);
    azimuthLabel_ = new QLabel(this);
    textLabel_ = new QLabel(this);
    grid->addWidget(azimuthLabel_, 0, 1);
    grid->addWidget(textLabel_, 0, 2);
    for (int n = 1; n <= 6; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        labels_[k] = new QLabel(this);
        azimuths_[k] = new QSpinBox(this);
        azimuths_[k]->setObjectName(QString::fromLatin1(favouriteHeadingsDialogNames::azimuthFields[k]));
        setKeyRange(azimuths_[k], ("FAV" + std::to_string(n) + "AZ").c_str());
        texts_[k] = new QLineEdit(this);
        texts_[k]->setObjectName(QString::fromLatin1(favouriteHeadingsDialogNames::textFields[k]));
        texts_[k]->setMaxLength(7);
        grid->addWidget(labels_[k], n, 0);
        grid->addWidget(azimuths_[k], n, 1);
        grid->addWidget(texts_[k], n, 2);
    }
    retranslateUi();
}

void FavouriteHeadingsDialog::retranslateUi() {
    setWindowTitle(tr("Favorite azimuths"));
    azimuthLabel_->setText(tr("AZIM."));
    textLabel_->setText(tr("Text."));
    for (std::size_t k = 0; k < labels_.size(); ++k)
        labels_[k]->setText(tr("Fav.%1").arg(k + 1));
}

void FavouriteHeadingsDialog::showEvent(QShowEvent* event) {
    fillFields();
    SecondaryWindow::showEvent(event);
}

void FavouriteHeadingsDialog::closeEvent(QCloseEvent* event) {
    storeFields();
    SecondaryWindow::closeEvent(event);
}

void FavouriteHeadingsDialog::fillFields() {
    for (std::size_t k = 0; k < azimuths_.size(); ++k) {
        azimuths_[k]->setValue(config_.favourites[k].azimuth);
        texts_[k]->setText(QString::fromStdString(config_.favourites[k].label));
    }
}

// A typed value outside 0..359 or not a number is brought back into the range.
void FavouriteHeadingsDialog::storeFields() {
    for (std::size_t k = 0; k < azimuths_.size(); ++k) {
        bool number = false;
        const int typed = azimuths_[k]->cleanText().toInt(&number);
        config_.favourites[k].azimuth = number ? std::clamp(typed, 0, 359) : 0;
        config_.favourites[k].label = texts_[k]->text().toStdString();
    }
    emit closed();
}

} // namespace orv::ui
