#pragma once

class TMacList;
class TFrqList;

// The model catalogue and the band table together, as whatever reads or writes records,
// data files and radios looks models and bands up in them.
struct RadioCatalogue
{
    const TMacList &models;
    const TFrqList &bands;
};
