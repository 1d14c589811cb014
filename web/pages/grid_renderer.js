// The grid's renderer: the emulator's WebGL renderer, or its canvas renderer where WebGL is
// missing or its context is lost. Both draw the box-drawing, block and shade characters as shapes
// of their own that fill the cell to its edges, so frames, the gallows and the bars meet from
// cell to cell whatever font the device has; the emulator's default DOM renderer takes them from
// the font, whose glyphs leave seams between rows.
(function() {
'use strict';

// The renderer in use is named on the terminal's element, data-renderer="webgl" or "canvas".
window.gallowsDrawGrid = function(term) {
  const onCanvas = () => {
    term.loadAddon(new CanvasAddon.CanvasAddon());
    term.element.dataset.renderer = 'canvas';
  };
  if (typeof WebGL2RenderingContext === 'undefined') return onCanvas();
  const webgl = new WebglAddon.WebglAddon();
  webgl.onContextLoss(() => {
    webgl.dispose();
    onCanvas();
  });
  try {
    term.loadAddon(webgl);
    term.element.dataset.renderer = 'webgl';
  } catch {
    onCanvas();
  }
};
})();
