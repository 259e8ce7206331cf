// SPDX-License-Identifier: MIT
// The form's size, set as soon as the form is parsed (this script follows
// it in the page), so that the browser's first picture already shows it;
// the rest of the page and the module come after.
// The form keeps its proportions and fills the viewport's width (up to
// twice its designed size on a wide screen), and its height where that is
// lower (a phone held sideways), though never below the scale that gives a
// finger its target. Too narrow for that, the style sheet re-flows the
// controls instead (--reflowed): then nothing is scaled. The boxes take
// the same scale (--form-scale).
"use strict";
(() => {
  const formElement = document.getElementById("form");
  const frame = document.getElementById("frame");
  const formStyle = getComputedStyle(formElement);
  const designedWidth = Number(formStyle.getPropertyValue("--client-width"));
  const designedHeight = Number(formStyle.getPropertyValue("--client-height"));
  const leastScale = Number(formStyle.getPropertyValue("--narrowest-scaled-width")) / designedWidth;
  function fit() {
    const reflowed = formStyle.getPropertyValue("--reflowed").trim() === "1";
    const view = document.documentElement;
    view.classList.toggle("reflowed", reflowed);
    const scale = reflowed ? 1 : Math.min(view.clientWidth / designedWidth, 2,
                                          Math.max(view.clientHeight / designedHeight, leastScale));
    formElement.style.transform = reflowed ? "" : `scale(${scale})`;
    frame.style.width = reflowed ? "" : `${designedWidth * scale}px`;
    frame.style.height = reflowed ? "" : `${designedHeight * scale}px`;
    formElement.dataset.scale = String(scale);
    view.style.setProperty("--form-scale", String(scale));
  }
  fit();
  window.addEventListener("resize", fit);
})();
