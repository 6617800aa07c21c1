// Anchor of the game library; the code lives in match/, feedback/, screens/, scenes/.
